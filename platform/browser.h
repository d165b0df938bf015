#pragma once

#include "host/child_control.h"

#include <string>

namespace quorant {

// The embedded web browser. Its extents are the container's, reached as a
// ChildControl. Every call throws when the browser refuses it; the host
// delivers its download-complete notification to
// Quorant::WebBrowser_DownloadComplete.
class Browser : public ChildControl {
public:
    // Also the source its failures name.
    static constexpr std::wstring_view ClassName = L"WebBrowser";

    virtual void navigate(const std::wstring& address) = 0;
    virtual bool busy() = 0;
    // The name of the shown resource; for an HTML page its title.
    virtual std::wstring locationName() = 0;
    virtual void goBack() = 0;
    virtual void goForward() = 0;
    virtual void stop() = 0;
    virtual void refresh() = 0;
};

} // namespace quorant
