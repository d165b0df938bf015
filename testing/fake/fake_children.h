#pragma once

#include "host/footer.h"
#include "host/heading.h"
#include "platform/browser.h"
#include "testing/fake/fake_child.h"

#include <optional>

namespace quorant::fake {

// The children's names as the control knows them.
namespace child {
inline constexpr std::wstring_view Header = L"Header";
inline constexpr std::wstring_view Heading = L"\u00dcberschrift";
inline constexpr std::wstring_view Browser = L"WebBrowser";
inline constexpr std::wstring_view Footer = L"Fu\u00dfzeile";
} // namespace child

// The maker's header: extents only.
class FakeHeader : public FakeChild<ChildControl> {
public:
    FakeHeader(const FakeWorld& world, TraceLog& log);
};

// The language-indexed heading. Its font size and alignment come from the
// world until the control puts its own.
class FakeHeading : public FakeChild<Heading> {
public:
    FakeHeading(const FakeWorld& world, TraceLog& log);

    void setHeadingText(const std::wstring& text) override;

protected:
    bool hasOwnProperty(std::wstring_view name) const override;
    Variant ownProperty(std::wstring_view name) override;
    void putOwnProperty(std::wstring_view name, const Variant& value) override;

private:
    std::optional<double> fontSize_;
    std::optional<std::int16_t> alignment_;
    std::wstring fontClass_;
};

// The web browser, answering Busy and LocationName from the world's lists.
// A member listed under the browser's refusals fails with an automation
// error; one listed as failing for the child with 438.
class FakeBrowser : public FakeChild<Browser> {
public:
    FakeBrowser(const FakeWorld& world, TraceLog& log);

    void navigate(const std::wstring& address) override;
    bool busy() override;
    std::wstring locationName() override;
    void goBack() override;
    void goForward() override;
    void stop() override;
    void refresh() override;

private:
    void call(TraceRecord record, std::wstring_view member);
    // Reads of one of the world's lists, from its beginning whenever the
    // world replaced it.
    struct ListCursor {
        std::uint64_t revision = 0;
        std::size_t reads = 0;
    };
    template <typename T> static T next(const std::vector<T>& values, std::uint64_t revision, ListCursor& cursor);

    ListCursor busyReads_;
    ListCursor locationNameReads_;
};

// The maker's footer: traces every button member put.
class FakeFooter : public FakeChild<Footer> {
public:
    FakeFooter(const FakeWorld& world, TraceLog& log);

    void putButtonTextIndex(std::uint8_t button, std::int16_t textIndex) override;
    void putButtonPicture(std::uint8_t button, const std::wstring& picture) override;
    void putButtonActive(std::uint8_t button, bool active) override;

private:
    void put(std::wstring_view member, std::uint8_t button, TraceValue value);
};

} // namespace quorant::fake
