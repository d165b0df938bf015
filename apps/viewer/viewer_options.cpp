#include "apps/viewer/viewer_options.h"

#include <QCommandLineParser>

namespace quorant::viewer {

namespace {

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Shows the Quorant catalogue view of an installation in a window.\n"
                                                    "Without options it shows the bundled demo."));
    parser.addOptions({
        {QStringLiteral("install"), QStringLiteral("The installation folder: panel/ and drives/<letter>/."),
         QStringLiteral("folder")},
        {QStringLiteral("variables"),
         QStringLiteral("The process variables, a JSON file (default: panel/variables/machine1.json)."),
         QStringLiteral("file")},
        {QStringLiteral("resolution"), QStringLiteral("The screen width the control lays out for: 1280, 1024 or 800."),
         QStringLiteral("pixels")},
        {QStringLiteral("drive"), QStringLiteral("Maps a drive to a folder, such as D=/srv/docs (repeatable)."),
         QStringLiteral("letter=folder")},
        {QStringLiteral("screenshot"),
         QStringLiteral("Once the start page shows, writes a PNG of the control to the file and exits."),
         QStringLiteral("file")},
        {QStringLiteral("timeout"), QStringLiteral("How long a screenshot waits for the start page (default 30)."),
         QStringLiteral("seconds")},
        {QStringLiteral("offscreen"), QStringLiteral("Renders without a display.")},
        {QStringLiteral("kiosk"), QStringLiteral("Full screen and frameless, the pointer hidden when idle; Exit ends "
                                                 "the viewer with code 10 (see docs/kiosk.md).")},
        {QStringLiteral("load-timeout"),
         QStringLiteral("How long a page may take to load before it is stopped (default 30)."),
         QStringLiteral("seconds")},
        {QStringLiteral("report-startup"),
         QStringLiteral("Once the start page is drawn, prints the time and the memory used, and exits.")},
        {QStringLiteral("report-idle"),
         QStringLiteral("As --report-startup, then 20 s later watches the viewer for the given seconds and prints its "
                        "CPU use, wakeups and longest busy stretch, and exits."),
         QStringLiteral("seconds")},
    });
}

ParsedOptions mistake(const QString& text) { return ParsedOptions{std::nullopt, text, 2}; }

} // namespace

ParsedOptions parseViewerOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    if (parser.isSet(help))
        return ParsedOptions{std::nullopt, parser.helpText(), 0};
    if (parser.isSet(version))
        return ParsedOptions{std::nullopt, QStringLiteral("quorant-viewer %1").arg(QStringLiteral(QUORANT_VERSION)), 0};
    if (!parser.positionalArguments().isEmpty())
        return mistake(QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first()));

    ViewerOptions options;
    options.installFolder = parser.value(QStringLiteral("install"));
    options.variablesFile = parser.value(QStringLiteral("variables"));
    options.screenshotFile = parser.value(QStringLiteral("screenshot"));
    options.offscreen = parser.isSet(QStringLiteral("offscreen"));
    options.reportStartup = parser.isSet(QStringLiteral("report-startup"));
    options.kiosk = parser.isSet(QStringLiteral("kiosk"));
    if (parser.isSet(QStringLiteral("report-idle"))) {
        bool number = false;
        options.reportIdleSeconds = parser.value(QStringLiteral("report-idle")).toInt(&number);
        if (!number || options.reportIdleSeconds <= 0)
            return mistake(QStringLiteral("--report-idle takes a number of seconds"));
    }
    if (parser.isSet(QStringLiteral("resolution"))) {
        bool number = false;
        const int pixels = parser.value(QStringLiteral("resolution")).toInt(&number);
        if (!number || (pixels != 1280 && pixels != 1024 && pixels != 800))
            return mistake(QStringLiteral("--resolution takes 1280, 1024 or 800"));
        options.resolution = pixels;
    }
    if (parser.isSet(QStringLiteral("timeout"))) {
        bool number = false;
        options.timeoutSeconds = parser.value(QStringLiteral("timeout")).toInt(&number);
        if (!number || options.timeoutSeconds <= 0)
            return mistake(QStringLiteral("--timeout takes a number of seconds above 0"));
    }
    if (parser.isSet(QStringLiteral("load-timeout"))) {
        bool number = false;
        options.loadTimeoutSeconds = parser.value(QStringLiteral("load-timeout")).toInt(&number);
        if (!number || options.loadTimeoutSeconds <= 0)
            return mistake(QStringLiteral("--load-timeout takes a number of seconds above 0"));
    }
    for (const QString& drive : parser.values(QStringLiteral("drive"))) {
        const bool wellFormed = drive.size() > 2 && drive.at(1) == QLatin1Char('=') && drive.at(0).isLetter() &&
                                drive.at(0).unicode() < 128;
        if (!wellFormed)
            return mistake(QStringLiteral("--drive takes a letter, '=' and a folder, such as D=/srv/docs"));
        options.drives[drive.at(0).toUpper()] = drive.mid(2);
    }
    return ParsedOptions{options, {}, 0};
}

bool wantsOffscreen(const QStringList& arguments)
{
    bool screenshot = false;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--offscreen") || argument == QLatin1String("-offscreen"))
            return true;
        if (argument.startsWith(QLatin1String("--screenshot")) || argument.startsWith(QLatin1String("-screenshot")))
            screenshot = true;
    }
    const bool display = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    return screenshot && !display && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

} // namespace quorant::viewer
