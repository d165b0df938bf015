#pragma once

#include "platform/browser.h"
#include "platform/qt/adapters/child_extents.h"

namespace quorant {
class HostPaths;
namespace posix {
class TriedFiles;
}
} // namespace quorant

namespace quorant::qt {

class WebEngineBrowser;

// WebBrowser as the control reaches it, on a WebEngineBrowser. Commands the
// browser cannot carry out throw, as the platform's browser refuses them.
class BrowserAdapter final : public Browser {
public:
    BrowserAdapter(WebEngineBrowser& view, const ScreenMetrics& screen, const HostPaths& paths,
                   posix::TriedFiles& tried);

    std::wstring className() const override { return L"WebBrowser"; }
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

private:
    WebEngineBrowser& view_;
    ChildExtents extents_;
    const HostPaths& paths_;
    posix::TriedFiles& tried_;
};

} // namespace quorant::qt
