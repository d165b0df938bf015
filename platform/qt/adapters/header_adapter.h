#pragma once

#include "host/child_control.h"
#include "platform/qt/adapters/child_extents.h"

class QWidget;

namespace quorant::qt {

// Header as the control reaches it: the container's extents, nothing else.
class HeaderAdapter final : public ChildControl {
public:
    HeaderAdapter(QWidget& widget, const ScreenMetrics& screen);

    std::wstring className() const override { return std::wstring(HeaderClassName); }
    Variant getProperty(std::wstring_view name) override { return extents_.get(name); }
    void putProperty(std::wstring_view name, const Variant& value) override { extents_.put(name, value); }

private:
    ChildExtents extents_;
};

} // namespace quorant::qt
