#include "apps/check/check_options.h"

#include <QCommandLineParser>

namespace quorant::check {

namespace {

constexpr int UsageExitCode = 2;

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Runs the Quorant control over an installation without a browser engine and reports what\n"
                       "the panel will show and what is wrong. Exit code: 0 clean, 1 warnings, 2 errors.\n"
                       "Without --install it checks the bundled demo."));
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
        {QStringLiteral("machine"),
         QStringLiteral("Checks this machine number only (default: every machine of the machine count)."),
         QStringLiteral("number")},
        {QStringLiteral("component-name"),
         QStringLiteral("The component's name, which names its INI file (default: Quorant)."), QStringLiteral("name")},
        {QStringLiteral("json"), QStringLiteral("Writes the report as JSON.")},
        {QStringLiteral("render"),
         QStringLiteral("Also writes a screenshot per machine and resolution and an index.html into the folder."),
         QStringLiteral("folder")},
        {QStringLiteral("viewer"),
         QStringLiteral("The quorant-viewer that takes the screenshots (default: the one beside this program)."),
         QStringLiteral("program")},
    });
}

ParsedCheckOptions mistake(const QString& text) { return ParsedCheckOptions{std::nullopt, text, UsageExitCode}; }

} // namespace

ParsedCheckOptions parseCheckOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(arguments))
        return mistake(parser.errorText());
    if (parser.isSet(help))
        return ParsedCheckOptions{std::nullopt, parser.helpText(), 0};
    if (parser.isSet(version))
        return ParsedCheckOptions{std::nullopt, QStringLiteral("quorant-check %1").arg(QStringLiteral(QUORANT_VERSION)),
                                  0};
    if (!parser.positionalArguments().isEmpty())
        return mistake(QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first()));

    CheckOptions options;
    options.installFolder = parser.value(QStringLiteral("install"));
    options.variablesFile = parser.value(QStringLiteral("variables"));
    options.json = parser.isSet(QStringLiteral("json"));
    options.renderFolder = parser.value(QStringLiteral("render"));
    options.viewerProgram = parser.value(QStringLiteral("viewer"));
    if (parser.isSet(QStringLiteral("component-name"))) {
        options.componentName = parser.value(QStringLiteral("component-name"));
        if (options.componentName.isEmpty() || options.componentName.contains(QLatin1Char('/')) ||
            options.componentName.contains(QLatin1Char('\\')))
            return mistake(QStringLiteral("--component-name takes a file name without folder"));
    }
    if (parser.isSet(QStringLiteral("resolution"))) {
        bool number = false;
        const int pixels = parser.value(QStringLiteral("resolution")).toInt(&number);
        if (!number || (pixels != 1280 && pixels != 1024 && pixels != 800))
            return mistake(QStringLiteral("--resolution takes 1280, 1024 or 800"));
        options.resolution = pixels;
    }
    if (parser.isSet(QStringLiteral("machine"))) {
        bool number = false;
        const int machine = parser.value(QStringLiteral("machine")).toInt(&number);
        if (!number || machine < -32768 || machine > 32767)
            return mistake(QStringLiteral("--machine takes a machine number"));
        options.machine = machine;
    }
    for (const QString& drive : parser.values(QStringLiteral("drive"))) {
        const bool wellFormed = drive.size() > 2 && drive.at(1) == QLatin1Char('=') && drive.at(0).isLetter() &&
                                drive.at(0).unicode() < 128;
        if (!wellFormed)
            return mistake(QStringLiteral("--drive takes a letter, '=' and a folder, such as D=/srv/docs"));
        options.drives[drive.at(0).toUpper()] = drive.mid(2);
    }
    return ParsedCheckOptions{options, {}, 0};
}

} // namespace quorant::check
