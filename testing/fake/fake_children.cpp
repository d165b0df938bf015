/*
 * Implements the simulated header, heading, browser and footer on top of FakeChild. Each starts
 * from its design extents and sends its calls through the shared core, which logs them and throws
 * for members listed as failing. The heading and the browser also take answers from the world at
 * the time of the call, so a change to the world shows up in later reads.
 */
#include "testing/fake/fake_children.h"

#include "host/child_properties.h"
#include "host/design.h"
#include "host/text.h"

#include <algorithm>

namespace quorant::fake {

FakeHeader::FakeHeader(const FakeWorld& world, TraceLog& log)
    : FakeChild(std::wstring(child::Header), std::wstring(HeaderClassName), design::Header, world, log)
{
}

FakeHeading::FakeHeading(const FakeWorld& world, TraceLog& log)
    : FakeChild(std::wstring(child::Heading), std::wstring(Heading::ClassName), design::Heading, world, log)
{
}

void FakeHeading::setHeadingText(const std::wstring& text)
{
    core().trace({"heading.text", {{"value", traceValue(text)}}}, L"HeadingText");
}

bool FakeHeading::hasOwnProperty(std::wstring_view name) const
{
    const std::optional<childprops::HeadingProperty> own = childprops::headingProperty(name);
    // With hasFont off, the font size counts as unsupported, so getting or putting it is traced as
    // failed and throws 438.
    if (own == childprops::HeadingProperty::FontSize)
        return core().world().heading.hasFont;
    return own.has_value();
}

Variant FakeHeading::ownProperty(std::wstring_view name)
{
    using childprops::HeadingProperty;
    const std::optional<HeadingProperty> own = childprops::headingProperty(name);
    // The world's value is looked up on each read until a put stores one here; from then on
    // changes to the world's font size no longer show.
    if (own == HeadingProperty::FontSize)
        return Variant::r8(fontSize_.value_or(core().world().heading.fontSize));
    if (own == HeadingProperty::Alignment)
        return Variant::i2(alignment_.value_or(core().world().heading.alignment));
    // The remaining property is the font class: FakeChild asks hasOwnProperty first, so an unknown
    // name has already thrown.
    return Variant::string(fontClass_);
}

void FakeHeading::putOwnProperty(std::wstring_view name, const Variant& value)
{
    using childprops::HeadingProperty;
    const std::optional<HeadingProperty> own = childprops::headingProperty(name);
    if (own == HeadingProperty::FontSize)
        fontSize_ = childprops::fontSizeOf(value);
    else if (own == HeadingProperty::Alignment)
        alignment_ = childprops::alignmentOf(value);
    else
        fontClass_ = value.toString();
}

FakeBrowser::FakeBrowser(const FakeWorld& world, TraceLog& log)
    : FakeChild(std::wstring(child::Browser), std::wstring(Browser::ClassName), design::Browser, world, log)
{
}

void FakeBrowser::call(TraceRecord record, std::wstring_view member)
{
    // Two kinds of failure meet here. A member listed as failing for this child goes through trace
    // and throws 438, even if it is refused as well; one that is only refused is logged as failed
    // and throws the automation error.
    const bool refused = containsIgnoringCase(core().world().browser.refuse, member);
    if (!refused || core().listedAsFailing(member)) {
        core().trace(std::move(record), member);
        return;
    }
    core().log().add(std::move(record), true);
    throw Failure::automation(errors::UnspecifiedAutomationFailure);
}

// Requires at least one value, because size() - 1 would wrap around for an empty list.
template <typename T> T FakeBrowser::next(const std::vector<T>& values, std::uint64_t revision, ListCursor& cursor)
{
    // A changed revision means the list was replaced, so reading restarts at its first value.
    if (cursor.revision != revision)
        cursor = ListCursor{revision, 0};
    // The last value repeats. Returned by value: an element of a
    // vector<bool> is a proxy, and a reference to it would dangle.
    T value = values[std::min(cursor.reads, values.size() - 1)];
    // The count stops at the list's size. With {true, false} the reads give true, false, false,
    // while the count goes 1, 2, 2.
    if (cursor.reads < values.size())
        ++cursor.reads;
    return value;
}

void FakeBrowser::navigate(const std::wstring& address)
{
    call({"browser.navigate", {{"url", traceValue(address)}}}, L"Navigate");
}

bool FakeBrowser::busy()
{
    // The call comes first: when it throws, no value of the list is used up, and the next
    // successful read gets it.
    call({"browser.busy", {}}, L"Busy");
    const BrowserScript& script = core().world().browser;
    return next(script.busy, script.busyRevision, busyReads_);
}

std::wstring FakeBrowser::locationName()
{
    call({"browser.location_name", {}}, L"LocationName");
    const BrowserScript& script = core().world().browser;
    return next(script.locationName, script.locationNameRevision, locationNameReads_);
}

void FakeBrowser::goBack() { call({"browser.back", {}}, L"GoBack"); }
void FakeBrowser::goForward() { call({"browser.forward", {}}, L"GoForward"); }
void FakeBrowser::stop() { call({"browser.stop", {}}, L"Stop"); }
void FakeBrowser::refresh() { call({"browser.refresh", {}}, L"Refresh"); }

FakeFooter::FakeFooter(const FakeWorld& world, TraceLog& log)
    : FakeChild(std::wstring(child::Footer), std::wstring(Footer::ClassName), design::Footer, world, log)
{
}

void FakeFooter::put(std::wstring_view member, std::uint8_t button, TraceValue value)
{
    // The member name serves twice, as a traced field and as the key looked up in the child's
    // failure list, so one kind of button put can fail while the others work.
    core().trace(
        {"footer.put", {{"member", traceValue(member)}, {"button", std::int64_t{button}}, {"value", std::move(value)}}},
        member);
}

void FakeFooter::putButtonTextIndex(std::uint8_t button, std::int16_t textIndex)
{
    put(L"ButtonTextIndex", button, std::int64_t{textIndex});
}

void FakeFooter::putButtonPicture(std::uint8_t button, const std::wstring& picture)
{
    put(L"ButtonPicture", button, traceValue(picture));
}

void FakeFooter::putButtonActive(std::uint8_t button, bool active) { put(L"ButtonActive", button, active); }

} // namespace quorant::fake
