#pragma once

#include "apps/common/installation_options.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorant::check {

// What quorant-check is asked to do, from its command line. The
// installation options are the viewer's.
struct CheckOptions : InstallationOptions {
    // One machine instead of all that the variables file counts.
    std::optional<int> machine;
    // The component's file name without extension, which names the INI file.
    QString componentName = QStringLiteral("Quorant");
    bool json = false;
    // Writes a screenshot per machine and resolution, and index.html.
    QString renderFolder;
    // With renderFolder: also a picture of every page the crawl reached,
    // and pages.html.
    bool allPages = false;
    // The viewer that takes the screenshots; default: beside this program.
    QString viewerProgram;
};

struct ParsedCheckOptions {
    std::optional<CheckOptions> options; // nullopt: print message and stop
    QString message;
    int exitCode = 0;
};

// The options of the arguments (argv[0] first). --help and --version give
// their text with exit code 0; a mistake its message with exit code 2, as
// for an installation with errors.
ParsedCheckOptions parseCheckOptions(const QStringList& arguments);

// Whether the arguments ask for pictures of every page, which need an
// application object with widgets; looked at before it is made.
bool wantsAllPages(const QStringList& arguments);

} // namespace quorant::check
