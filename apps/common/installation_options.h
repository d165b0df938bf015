#pragma once

#include <QChar>
#include <QCommandLineParser>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorant {

// The options that name an installation, the same for every program that
// opens one (the viewer, quorant-check).
struct InstallationOptions {
    // panel/ (the project) and drives/<letter>/ (the drives).
    QString installFolder;
    QString variablesFile;
    // Replaces the resolution variable (processvar::Resolution): 1280, 1024 or 800.
    std::optional<int> resolution;
    // Drives beyond those of the installation, or instead of them.
    QMap<QChar, QString> drives;
};

// Where a command line ends the program before it runs: --help, --version
// (exit code 0) or a mistake (exit code 2).
struct CommandLineStop {
    QString message;
    int exitCode = 0;
};

void addInstallationOptions(QCommandLineParser& parser);

// Parses the arguments (argv[0] first) with --help and --version added;
// positional arguments are a mistake. The program name leads the version text.
std::optional<CommandLineStop> parseCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                                const QString& program, const QString& version);

// The installation options of a parsed command line; a mistake's message
// when one is malformed.
std::optional<QString> readInstallationOptions(const QCommandLineParser& parser, InstallationOptions& options);

} // namespace quorant
