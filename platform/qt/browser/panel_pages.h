#pragma once

#include <QString>

namespace quorant::qt {

// The browser's own pages, shown in place of the engine's: bundled with
// the component, in the panel's style, with large text, the address or
// file name concerned and what the operator can do.
enum class PanelPage {
    NoSuchDrive,      // a path on a drive the panel does not map
    NotFound,         // a file that is not there
    NotAllowed,       // an address the navigation policy refuses
    LoadFailed,       // any other failed load
    TimedOut,         // a load that did not end in time
    Stopped,          // a load stopped before anything was shown
    DocumentNotShown, // a file the engine would save, or a PDF it cannot show
    Runaway,          // a page whose script kept opening dialogs
};

QString panelPageTitle(PanelPage page);
// The whole page; subject is the address or the file name.
QString panelPageHtml(PanelPage page, const QString& subject);
// A script that puts the page in place of the document it runs in (the
// engine's error page of a failed load) and gives the page's title.
QString panelPageScript(PanelPage page, const QString& subject);

} // namespace quorant::qt
