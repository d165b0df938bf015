#pragma once

#include "platform/posix/drive_map.h"

#include <quorant/browser_settings.h>

#include <QStringList>
#include <QUrl>

namespace quorant::qt {

// Which addresses a catalogue page may show, and which a page may ask
// for. file: addresses count by the file they reach after links are
// followed, so a link inside a drive's folder that points elsewhere leads
// outside it; http(s) and ws(s) addresses count by their host.
class NavigationPolicy {
public:
    // Everything allowed.
    NavigationPolicy() = default;
    // As the settings say, with the mapped drives' host folders allowed.
    NavigationPolicy(const BrowserSettings& settings, const posix::DriveMap& drives);

    bool allows(const QUrl& url) const;
    // A request of a shown page: what it may show, and what the engine
    // makes of the page itself without reaching out (data:, blob:, the
    // PDF viewer's own files).
    bool allowsRequest(const QUrl& url) const;
    bool isRestricted() const noexcept { return restricted_; }

private:
    bool allowsFile(const QUrl& url) const;
    bool allowsHost(const QUrl& url) const;

    bool restricted_ = false;
    QStringList folders_;
    QStringList hosts_;
};

} // namespace quorant::qt
