#pragma once

#include "host/heading.h"
#include "platform/qt/adapters/child_extents.h"

namespace quorant::qt {

class HeadingWidget;

// Überschrift as the control reaches it: the extents, "Font.Size",
// "FontClass" and "Alignment" on a HeadingWidget.
class HeadingAdapter final : public Heading {
public:
    HeadingAdapter(HeadingWidget& widget, const ScreenMetrics& screen);

    std::wstring className() const override { return std::wstring(ClassName); }
    Variant getProperty(std::wstring_view name) override;
    // A font size that is not above 0 or an alignment outside 0 to 5 is
    // refused with error 5.
    void putProperty(std::wstring_view name, const Variant& value) override;
    void setHeadingText(const std::wstring& text) override;

private:
    HeadingWidget& widget_;
    ChildExtents extents_;
};

} // namespace quorant::qt
