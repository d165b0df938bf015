#pragma once

#include "apps/common/installation_options.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorant::viewer {

// What the viewer is asked to do, from its command line.
struct ViewerOptions : InstallationOptions {
    // Opened through navigate() before the first show, in place of the
    // start page; empty: the start page.
    QString openAddress;
    QString screenshotFile;
    int timeoutSeconds = 30;
    bool offscreen = false;
    // Print when the start page is drawn, with the memory used, and exit.
    bool reportStartup = false;
    // As reportStartup, then print what the viewer costs while idle over
    // this many seconds, and exit; 0: not asked.
    int reportIdleSeconds = 0;
    // Once the start page is drawn, click the link with this href, then
    // the footer's back button, print how long each took to the heading
    // showing the new page's name, and exit; empty: not asked.
    QString reportNavigationLink;
    // Full screen, frameless, the pointer hidden when idle; Exit ends the
    // viewer with KioskExitCode.
    bool kiosk = false;
    // A load that has not ended after this long is stopped.
    int loadTimeoutSeconds = 30;
};

struct ParsedOptions {
    std::optional<ViewerOptions> options; // nullopt: print message and stop
    QString message;
    int exitCode = 0;
};

// The options of the arguments (argv[0] first). --help and --version give
// their text with exit code 0; a mistake its message with exit code 2.
ParsedOptions parseViewerOptions(const QStringList& arguments);

// Whether the arguments ask for offscreen rendering; the platform is chosen
// before the application object exists, so this looks at them alone:
// --offscreen, or, on a machine without a display, a screenshot or a run
// that only answers its command line (--help, --version, a mistake).
bool wantsOffscreen(const QStringList& arguments);

} // namespace quorant::viewer
