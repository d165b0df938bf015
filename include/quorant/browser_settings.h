#pragma once

#include <quorant/quorant_export.h>

#include <QSharedDataPointer>
#include <QStringList>

namespace quorant {

class BrowserSettingsData;

// What the catalogue browser lets a page do on the panel. The defaults suit
// a panel that shows only its installation's catalogue and documentation.
// A value, as QWebEngineSettings' attributes kept in one: new settings come
// as new accessors, so a program built against an earlier 1.x still runs.
//
// Since 1.0 (a struct of fields then); a class since 1.1.
class QUORANT_EXPORT BrowserSettings {
public:
    BrowserSettings();
    BrowserSettings(const BrowserSettings& other);
    BrowserSettings& operator=(const BrowserSettings& other);
    BrowserSettings(BrowserSettings&& other) noexcept;
    BrowserSettings& operator=(BrowserSettings&& other) noexcept;
    ~BrowserSettings();

    // On (the default): a page may show only file: addresses inside the
    // mapped drives' folders and allowedFolders, and http(s) pages of
    // allowedHosts; every other address is refused, never handed to the
    // desktop. Off: pages go wherever they lead, foreign schemes
    // (mailto:, ...) included.
    bool restrictNavigation() const;
    void setRestrictNavigation(bool restricted);
    // Host folders that pages may show besides the mapped drives' folders.
    QStringList allowedFolders() const;
    void setAllowedFolders(const QStringList& folders);
    // Hosts whose http and https pages may be shown: "docs.example.com"
    // on any port, "10.0.0.5:8080" on that port only.
    QStringList allowedHosts() const;
    void setAllowedHosts(const QStringList& hosts);
    // The engine's right-click menu (save page, view source, ...); off.
    bool contextMenu() const;
    void setContextMenu(bool shown);
    // Scrollbars a finger can hold on the catalogue's pages (32 px); on.
    bool wideScrollbars() const;
    void setWideScrollbars(bool wide);
    // The zoom of the pages at each show and after Ctrl+0; 1.0 is 100 %.
    // The engine takes 0.25 to 5.0.
    double zoomFactor() const;
    void setZoomFactor(double factor);
    // Off (the default): each show opens the start page, as the control's
    // show does. On: a show after the first keeps the page the operator
    // left, for panels that switch between screens (tabs). Since 1.1.
    bool keepPageOnShow() const;
    void setKeepPageOnShow(bool keep);

private:
    QSharedDataPointer<BrowserSettingsData> d_;
};

} // namespace quorant
