#pragma once

#include <QStringList>

namespace quorant {

// What the catalogue browser lets a page do on the panel. The defaults suit
// a panel that shows only its installation's catalogue and documentation.
struct BrowserSettings {
    // On: a page may show only file: addresses inside the mapped drives'
    // folders and allowedFolders, and http(s) pages of allowedHosts; every
    // other address is refused, never handed to the desktop. Off: pages go
    // wherever they lead, foreign schemes (mailto:, ...) included.
    bool restrictNavigation = true;
    // Host folders that pages may show besides the mapped drives' folders.
    QStringList allowedFolders;
    // Hosts whose http and https pages may be shown: "docs.example.com"
    // on any port, "10.0.0.5:8080" on that port only.
    QStringList allowedHosts;
    // The engine's right-click menu (save page, view source, ...).
    bool contextMenu = false;
    // Scrollbars a finger can hold on the catalogue's pages (32 px).
    bool wideScrollbars = true;
    // The zoom of the pages at each show and after Ctrl+0; 1.0 is 100 %.
    // The engine takes 0.25 to 5.0.
    double zoomFactor = 1.0;
    // Off: each show opens the start page, as the control's show does.
    // On: a show after the first keeps the page the operator left, for
    // panels that switch between screens (tabs). Since 1.1.
    bool keepPageOnShow = false;
};

} // namespace quorant
