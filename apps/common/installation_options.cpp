/*
 * Declares, parses and reads the options shared by programs that open an installation. The calls
 * build on one another: addInstallationOptions() comes before parseCommandLine(), and
 * readInstallationOptions() takes the values from the parsed result. Neither of the last two
 * prints or exits; they hand the text back to the caller.
 */
#include "apps/common/installation_options.h"

#include "host/design.h"

#include <cstdint>

#include <QStringList>

namespace quorant {

namespace {

// "1280, 1024 or 800": the designed screens' widths, as the help and the refusal name them.
QString designedWidths()
{
    QStringList widths;
    for (const design::Screen& screen : design::Screens)
        widths << QString::number(screen.Width);
    // Needs at least one designed screen, since takeLast() must not be called on an empty list.
    const QString last = widths.takeLast();
    return widths.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace

void addInstallationOptions(QCommandLineParser& parser)
{
    parser.addOptions({
        {QStringLiteral("install"), QStringLiteral("The installation folder: panel/ and drives/<letter>/."),
         QStringLiteral("folder")},
        {QStringLiteral("variables"),
         QStringLiteral("The process variables, a JSON file (default: panel/variables/machine1.json)."),
         QStringLiteral("file")},
        {QStringLiteral("resolution"),
         QStringLiteral("The screen width the control lays out for: %1.").arg(designedWidths()),
         QStringLiteral("pixels")},
        {QStringLiteral("drive"), QStringLiteral("Maps a drive to a folder, such as D=/srv/docs (repeatable)."),
         QStringLiteral("letter=folder")},
    });
}

// Returns nullopt when the program should go on, else the text to show and the exit code: 0 for
// help and version, 2 for a refusal. Help wins over version, and both win over an unexpected
// argument.
std::optional<CommandLineStop> parseCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                                const QString& program, const QString& version)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    parser.addOption(help);
    const QCommandLineOption versionOption = parser.addVersionOption();
    if (!parser.parse(arguments))
        return CommandLineStop{parser.errorText(), 2};
    if (parser.isSet(help))
        return CommandLineStop{parser.helpText(), 0};
    if (parser.isSet(versionOption))
        return CommandLineStop{QStringLiteral("%1 %2").arg(program, version), 0};
    if (!parser.positionalArguments().isEmpty())
        return CommandLineStop{QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first()), 2};
    return std::nullopt;
}

// A returned text is the refusal and nullopt means success. After a refusal, options may already
// hold the values read before it.
std::optional<QString> readInstallationOptions(const QCommandLineParser& parser, InstallationOptions& options)
{
    options.installFolder = parser.value(QStringLiteral("install"));
    options.variablesFile = parser.value(QStringLiteral("variables"));
    if (parser.isSet(QStringLiteral("resolution"))) {
        bool number = false;
        const int pixels = parser.value(QStringLiteral("resolution")).toInt(&number);
        // The range is tested before the cast to 16 bits: 66816 would otherwise wrap to 1280 and
        // pass as a designed width.
        if (!number || pixels < 0 || pixels > INT16_MAX || design::linesOf(static_cast<std::int16_t>(pixels)) == 0)
            return QStringLiteral("--resolution takes %1").arg(designedWidths());
        options.resolution = pixels;
    }
    for (const QString& drive : parser.values(QStringLiteral("drive"))) {
        // The length is tested first, so the index accesses stay in range. "D=" is refused for its
        // missing folder; "d=/srv/docs" maps D to /srv/docs, and a later option for the same
        // letter replaces it.
        const bool wellFormed = drive.size() > 2 && drive.at(1) == QLatin1Char('=') && drive.at(0).isLetter() &&
                                drive.at(0).unicode() < 128;
        if (!wellFormed)
            return QStringLiteral("--drive takes a letter, '=' and a folder, such as D=/srv/docs");
        options.drives[drive.at(0).toUpper()] = drive.mid(2);
    }
    return std::nullopt;
}

} // namespace quorant
