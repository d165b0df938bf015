/*
 * Turns the viewer's command line into a ViewerOptions value, or into a message and an exit code
 * that end the run, and decides whether to render offscreen. Parsing goes in steps: the options
 * are declared, the shared command line code may stop the run with its own answer, the
 * installation's options are read, and then the viewer's own are checked one after the other. The
 * first mistake found ends the parse, so a run reports one mistake at a time. The offscreen
 * decision runs the same parse when there is no display, so the parse has to work before an
 * application object exists.
 */
#include "apps/viewer/viewer_options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace quorant::viewer {

namespace {

// The names declared here have to match the strings that parseViewerOptions looks up, since the
// parser finds an option only by its name. An entry with a third text takes a value; one without
// it, such as offscreen or kiosk, is a plain flag.
void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Shows the Quorant catalogue view of an installation in a window.\n"
                                                    "Without options it shows the bundled demo."));
    addInstallationOptions(parser);
    parser.addOptions({
        {QStringLiteral("open"),
         QStringLiteral("Opens this page in place of the start page: a path on a drive (D:\\...) or a URL, as a "
                        "panel's deep link does."),
         QStringLiteral("address")},
        {QStringLiteral("screenshot"),
         QStringLiteral("Once the page shows, writes a PNG of the control to the file, prints the page and its "
                        "heading, and exits."),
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
        {QStringLiteral("report-navigation"),
         QStringLiteral("Once the start page is drawn, clicks the link with the given href on it, then the footer's "
                        "back button, prints how long each took to the heading showing the page's name and to the "
                        "page drawn, and the memory used, and exits."),
         QStringLiteral("href")},
    });
}

// Leaving the options at nullopt is what tells the caller to print the text and stop.
ParsedOptions mistake(const QString& text) { return ParsedOptions{std::nullopt, text, 2}; }

} // namespace

ParsedOptions parseViewerOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    // A result here means the run ends at once, so its message and exit code are passed on
    // unchanged and no further option is looked at.
    if (const auto stop =
            parseCommandLine(parser, arguments, QStringLiteral("quorant-viewer"), QStringLiteral(QUORANT_VERSION)))
        return ParsedOptions{std::nullopt, stop->message, stop->exitCode};

    ViewerOptions options;
    if (const auto fault = readInstallationOptions(parser, options))
        return mistake(*fault);
    // Mistakes about the files are told before the window is.
    const QFileInfo install(options.installFolder);
    // An empty folder passes, as none was named. For a path that is there but is a file the
    // message says "is not a folder", otherwise "does not exist".
    if (!options.installFolder.isEmpty() && !install.isDir())
        return mistake(QStringLiteral("the installation folder %1 %2")
                           .arg(options.installFolder, install.exists() ? "is not a folder" : "does not exist"));
    // An empty name is no folder and passes too. A variables file that is missing is not reported
    // here.
    if (QFileInfo(options.variablesFile).isDir())
        return mistake(QStringLiteral("%1 is a folder, not a variables file").arg(options.variablesFile));
    options.openAddress = parser.value(QStringLiteral("open"));
    // The parser gives an empty value both for an absent option and for one given an empty text,
    // so isSet has to tell the two apart. Without this check, an empty address would quietly mean
    // the start page.
    if (parser.isSet(QStringLiteral("open")) && options.openAddress.isEmpty())
        return mistake(QStringLiteral("--open takes a path on a drive (D:\\...) or a URL"));
    options.screenshotFile = parser.value(QStringLiteral("screenshot"));
    if (parser.isSet(QStringLiteral("screenshot"))) {
        const QFileInfo file(options.screenshotFile);
        // An existing file is accepted, and the screenshot replaces it.
        if (options.screenshotFile.isEmpty() || file.isDir())
            return mistake(QStringLiteral("--screenshot takes a file name"));
        // The folder is looked up now, so that a mistyped path fails at once and not after the
        // page has loaded. For shots/a.png it is the folder shots below the current one.
        if (!file.absoluteDir().exists())
            return mistake(QStringLiteral("--screenshot: the folder %1 does not exist").arg(file.absolutePath()));
    }
    options.offscreen = parser.isSet(QStringLiteral("offscreen"));
    options.reportStartup = parser.isSet(QStringLiteral("report-startup"));
    options.kiosk = parser.isSet(QStringLiteral("kiosk"));
    if (parser.isSet(QStringLiteral("report-idle"))) {
        bool number = false;
        options.reportIdleSeconds = parser.value(QStringLiteral("report-idle")).toInt(&number);
        // For text such as "abc" or "1.5", and for a number too large for an int, toInt clears the
        // flag. Zero is refused as well, because 0 in this field means that no report was asked
        // for.
        if (!number || options.reportIdleSeconds <= 0)
            return mistake(QStringLiteral("--report-idle takes a number of seconds"));
    }
    if (parser.isSet(QStringLiteral("report-navigation"))) {
        options.reportNavigationLink = parser.value(QStringLiteral("report-navigation"));
        // An empty link stands for "not asked" in the options, so it cannot be taken as a value.
        if (options.reportNavigationLink.isEmpty())
            return mistake(QStringLiteral("--report-navigation takes the href of a link on the start page"));
    }
    // Without the option the field keeps the default from ViewerOptions. The value is converted
    // only when given, as toInt on an empty text would put 0 in its place.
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
    return ParsedOptions{options, {}, 0};
}

bool wantsOffscreen(const QStringList& arguments)
{
    // Only the presence of these variables counts; one set to an empty text is still set.
    const bool display = qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    // A run that only answers its command line shows nothing.
    if (!display && !platformChosen && !parseViewerOptions(arguments).options)
        return true;
    // A screenshot is only noted, not answered at once, because --offscreen may still follow it
    // and decides on its own.
    bool screenshot = false;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--offscreen") || argument == QLatin1String("-offscreen"))
            return true;
        // The start of the argument is compared, so that --screenshot=a.png is found as well as
        // --screenshot with the file as the next argument.
        if (argument.startsWith(QLatin1String("--screenshot")) || argument.startsWith(QLatin1String("-screenshot")))
            screenshot = true;
    }
    // With DISPLAY set a screenshot is taken on that display, and with QT_QPA_PLATFORM set the
    // choice is left to that variable.
    return screenshot && !display && !platformChosen;
}

} // namespace quorant::viewer
