#pragma once

#include "host/design.h"
#include "host/footer.h"
#include "host/heading.h"
#include "platform/browser.h"
#include "platform/container.h"
#include "platform/timer.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorant::check {

class CallJournal;

// The container's extents of a child, twips, with its design-time values.
class ProbeExtents {
public:
    explicit ProbeExtents(const design::Extent& designTime) : extents_(designTime) {}
    // nullptr for a name that is not an extent.
    float* find(std::wstring_view name) noexcept;
    float height() const noexcept { return extents_.Height; }
    float width() const noexcept { return extents_.Width; }

private:
    design::Extent extents_;
};

// Each child answers as its Qt counterpart does: the extents, and a
// property it lacks fails with error 438.
class ProbeHeader final : public ChildControl {
public:
    std::wstring className() const override { return std::wstring(HeaderClassName); }
    Variant getProperty(std::wstring_view name) override;
    void putProperty(std::wstring_view name, const Variant& value) override;

private:
    ProbeExtents extents_{design::Header};
};

class ProbeHeading final : public Heading {
public:
    std::wstring className() const override { return std::wstring(Heading::ClassName); }
    Variant getProperty(std::wstring_view name) override;
    void putProperty(std::wstring_view name, const Variant& value) override;
    void setHeadingText(const std::wstring& text) override { texts_.push_back(text); }

    // Every text written, in order.
    const std::vector<std::wstring>& texts() const noexcept { return texts_; }
    const std::wstring& fontClass() const noexcept { return fontClass_; }

private:
    ProbeExtents extents_{design::Heading};
    double fontSize_ = 26.25;
    std::int16_t alignment_ = 0;
    std::wstring fontClass_;
    std::vector<std::wstring> texts_;
};

// The browser without an engine: a page loads at once, and its name is
// what namePage says of the address.
class ProbeBrowser final : public Browser {
public:
    ProbeBrowser(CallJournal& journal, std::function<std::wstring(const std::wstring&)> namePage);

    std::wstring className() const override { return std::wstring(Browser::ClassName); }
    Variant getProperty(std::wstring_view name) override;
    void putProperty(std::wstring_view name, const Variant& value) override;
    void navigate(const std::wstring& address) override;
    bool busy() override { return false; }
    std::wstring locationName() override { return location_; }
    void goBack() override;
    void goForward() override;
    void stop() override {}
    void refresh() override {}

    const ProbeExtents& extents() const noexcept { return extents_; }

private:
    CallJournal& journal_;
    std::function<std::wstring(const std::wstring&)> namePage_;
    ProbeExtents extents_{design::Browser};
    std::wstring location_;
};

// What the footer was given for one button.
struct ButtonSeen {
    std::optional<std::int16_t> textIndex;
    std::optional<std::wstring> picture;
    bool active = false;
};

class ProbeFooter final : public Footer {
public:
    static constexpr std::size_t ButtonCount = Footer::ButtonCount;

    explicit ProbeFooter(CallJournal& journal) : journal_(journal) {}

    std::wstring className() const override { return std::wstring(Footer::ClassName); }
    Variant getProperty(std::wstring_view name) override;
    void putProperty(std::wstring_view name, const Variant& value) override;
    void putButtonTextIndex(std::uint8_t button, std::int16_t textIndex) override;
    void putButtonPicture(std::uint8_t button, const std::wstring& picture) override;
    void putButtonActive(std::uint8_t button, bool active) override;

    // Buttons 1 to 11 at indices 0 to 10.
    const std::array<ButtonSeen, ButtonCount>& buttons() const noexcept { return buttons_; }
    const ProbeExtents& extents() const noexcept { return extents_; }

private:
    ButtonSeen& button(std::uint8_t number);

    CallJournal& journal_;
    ProbeExtents extents_{design::Footer};
    std::array<ButtonSeen, ButtonCount> buttons_{};
};

// The control's own surface: its size is the layout's business, not the
// check's.
class ProbeContainer final : public Container {
public:
    void setHeight(float) override {}
    void setWidth(float) override {}
    void setAutoRedraw(bool) override {}
};

class ProbeTimer final : public Timer {
public:
    void setEnabled(bool enabled) override { enabled_ = enabled; }
    bool isEnabled() const override { return enabled_; }

private:
    bool enabled_ = false;
};

} // namespace quorant::check
