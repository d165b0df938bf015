/*
 * Turns the command line into CheckOptions. The parser gets the installation options and this
 * program's own, a request for help or version or a parse error ends early with its text and exit
 * code, and then the values are checked one by one. The first mistake found ends the parsing, so
 * one run names one mistake.
 */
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
    addInstallationOptions(parser);
    parser.addOptions({
        {QStringLiteral("machine"),
         QStringLiteral("Checks this machine number only (default: every machine of the machine count)."),
         QStringLiteral("number")},
        {QStringLiteral("component-name"),
         QStringLiteral("The component's name, which names its INI file (default: Quorant)."), QStringLiteral("name")},
        {QStringLiteral("json"), QStringLiteral("Writes the report as JSON.")},
        {QStringLiteral("render"),
         QStringLiteral("Also writes a screenshot per machine and resolution and an index.html into the folder."),
         QStringLiteral("folder")},
        {QStringLiteral("all-pages"),
         QStringLiteral("With --render, also a picture of every page of the catalogues and a pages.html.")},
        {QStringLiteral("viewer"),
         QStringLiteral("The quorant-viewer that takes the screenshots (default: the one beside this program)."),
         QStringLiteral("program")},
    });
}

// Leaves the options empty, which tells the caller to print the text and stop.
ParsedCheckOptions mistake(const QString& text) { return ParsedCheckOptions{std::nullopt, text, UsageExitCode}; }

} // namespace

ParsedCheckOptions parseCheckOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    addOptions(parser);
    if (const auto stop =
            parseCommandLine(parser, arguments, QStringLiteral("quorant-check"), QStringLiteral(QUORANT_VERSION)))
        return ParsedCheckOptions{std::nullopt, stop->message, stop->exitCode};

    CheckOptions options;
    // Fills the part of the options that CheckOptions inherits.
    if (const auto fault = readInstallationOptions(parser, options))
        return mistake(*fault);
    options.json = parser.isSet(QStringLiteral("json"));
    options.renderFolder = parser.value(QStringLiteral("render"));
    options.viewerProgram = parser.value(QStringLiteral("viewer"));
    options.allPages = parser.isSet(QStringLiteral("all-pages"));
    // The page pictures go into the render folder, so without one there is nowhere to write them.
    if (options.allPages && options.renderFolder.isEmpty())
        return mistake(QStringLiteral("--all-pages needs --render"));
    if (parser.isSet(QStringLiteral("component-name"))) {
        options.componentName = parser.value(QStringLiteral("component-name"));
        // The name becomes part of the INI file's name; with a slash or backslash it would lead
        // into another folder.
        if (options.componentName.isEmpty() || options.componentName.contains(QLatin1Char('/')) ||
            options.componentName.contains(QLatin1Char('\\')))
            return mistake(QStringLiteral("--component-name takes a file name without folder"));
    }
    if (parser.isSet(QStringLiteral("machine"))) {
        bool number = false;
        const int machine = parser.value(QStringLiteral("machine")).toInt(&number);
        // toInt() gives 0 for text that is no number, so its flag is asked as well. 32767 is the
        // largest signed 16-bit number.
        if (!number || machine < 1 || machine > 32767)
            return mistake(QStringLiteral("--machine takes a machine number from 1"));
        options.machine = machine;
    }
    return ParsedCheckOptions{options, {}, 0};
}

// Searches the raw arguments for the exact text, because no parser has run at this point;
// parseCheckOptions() still judges whether the option is allowed.
bool wantsAllPages(const QStringList& arguments) { return arguments.contains(QStringLiteral("--all-pages")); }

} // namespace quorant::check
