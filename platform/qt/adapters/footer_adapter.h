#pragma once

#include "host/footer.h"
#include "platform/qt/adapters/child_extents.h"

namespace quorant::qt {

class FooterWidget;

// Fußzeile as the control reaches it, on a FooterWidget. A button number
// outside 1 to 11 is refused with error 9.
class FooterAdapter final : public Footer {
public:
    FooterAdapter(FooterWidget& widget, const ScreenMetrics& screen);

    std::wstring className() const override { return std::wstring(ClassName); }
    // The container's extents; the footer has no other properties by name.
    Variant getProperty(std::wstring_view name) override;
    void putProperty(std::wstring_view name, const Variant& value) override;

    void putButtonTextIndex(std::uint8_t button, std::int16_t textIndex) override;
    void putButtonPicture(std::uint8_t button, const std::wstring& picture) override;
    void putButtonActive(std::uint8_t button, bool active) override;

private:
    FooterWidget& widget_;
    ChildExtents extents_;
};

} // namespace quorant::qt
