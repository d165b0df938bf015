#pragma once

#include "platform/browser.h"
#include "platform/qt/adapters/child_extents.h"

#include <QUrl>

#include <optional>

namespace quorant {
namespace posix {
class DriveMap;
class TriedFiles;
} // namespace posix
} // namespace quorant

namespace quorant::qt {

class WebEngineBrowser;

// WebBrowser as the control reaches it, on a WebEngineBrowser. Commands the
// browser cannot carry out throw, as the platform's browser refuses them.
class BrowserAdapter final : public Browser {
public:
    BrowserAdapter(WebEngineBrowser& view, const ScreenMetrics& screen, const posix::DriveMap& drives,
                   posix::TriedFiles& tried);

    std::wstring className() const override { return std::wstring(ClassName); }
    // The container's extents; the browser has no other properties.
    Variant getProperty(std::wstring_view name) override;
    void putProperty(std::wstring_view name, const Variant& value) override;

    // An empty address is refused, naming the paths that were looked for,
    // after showing a notice that says so and offers Retry (the control
    // built anew finds a drive mounted since); a path on no mapped drive,
    // or an address the navigation policy refuses, shows a panel page.
    void navigate(const std::wstring& address) override;
    bool busy() override;
    std::wstring locationName() override;
    // The footer's commands, each of which also sets the zoom back to the
    // setting: a touch panel has no keyboard for Ctrl+0.
    void goBack() override;
    void goForward() override;
    void stop() override;
    void refresh() override;

    // An address as the operator's followed link: as navigate, but an
    // address the policy refuses keeps the page shown, with the notice.
    void follow(const std::wstring& address);
    // What the control's next navigate does instead of going to its
    // address (the start page of a show): open this address...
    void openAtNextNavigate(const std::wstring& address);
    // ...or keep the page shown.
    void keepPageAtNextNavigate();

private:
    // Where an address leads, or nullopt after the panel page of a drive
    // the panel lacks.
    std::optional<QUrl> urlOf(const std::wstring& address);

    WebEngineBrowser& view_;
    ChildExtents extents_;
    const posix::DriveMap& drives_;
    posix::TriedFiles& tried_;
    std::optional<std::wstring> nextAddress_;
    bool keepNext_ = false;
};

} // namespace quorant::qt
