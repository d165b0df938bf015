/*
 * Child controls without a user interface, which keep what the panel writes to them in memory so
 * that a check can look at it afterwards. Extents go through the shared getExtent and putExtent,
 * which find the slot by name and fail for an unknown one; the heading tries its own three
 * properties first. The browser and the footer also write their method calls into a journal, held
 * by reference, which must outlive them.
 */
#include "apps/check/probe_children.h"

#include "apps/check/call_journal.h"
#include "host/failure.h"

namespace quorant::check {

namespace {

// The status code of a call with an argument the object cannot take.
constexpr std::int32_t InvalidArgument = -2147024809;

[[noreturn]] void notSupported() { throw Failure::runtime(errors::MemberNotSupported); }

Variant getExtent(ProbeExtents& extents, std::wstring_view name)
{
    const float* value = extents.find(name);
    if (!value)
        notSupported();
    return Variant::r4(*value);
}

void putExtent(ProbeExtents& extents, std::wstring_view name, const Variant& value)
{
    // The name is looked up before the value is converted, so an unknown name fails as unsupported
    // whatever the value is.
    float* target = extents.find(name);
    if (!target)
        notSupported();
    *target = value.toFloat();
}

} // namespace

// The indices follow the constructor's order of left, top, width and height, on which width() and
// height() rely too. The pointer leads into this object, so a write through it changes the stored
// extent.
float* ProbeExtents::find(std::wstring_view name) noexcept
{
    if (name == property::Left)
        return &values_[0];
    if (name == property::Top)
        return &values_[1];
    if (name == property::Width)
        return &values_[2];
    if (name == property::Height)
        return &values_[3];
    return nullptr;
}

Variant ProbeHeader::getProperty(std::wstring_view name) { return getExtent(extents_, name); }

void ProbeHeader::putProperty(std::wstring_view name, const Variant& value) { putExtent(extents_, name, value); }

Variant ProbeHeading::getProperty(std::wstring_view name)
{
    if (name == property::FontSize)
        return Variant::r8(fontSize_);
    if (name == property::FontClass)
        return Variant::string(fontClass_);
    if (name == property::Alignment)
        return Variant::i2(alignment_);
    return getExtent(extents_, name);
}

void ProbeHeading::putProperty(std::wstring_view name, const Variant& value)
{
    if (name == property::FontSize) {
        const double points = value.toDouble();
        // The negated comparison refuses NaN along with zero and negative sizes; the old size then
        // stays in place.
        if (!(points > 0))
            throw Failure::runtime(errors::InvalidProcedureCall);
        fontSize_ = points;
    } else if (name == property::FontClass) {
        fontClass_ = value.toString();
    } else if (name == property::Alignment) {
        const std::int16_t alignment = value.toInt16();
        if (alignment < 0 || alignment > 5)
            throw Failure::runtime(errors::InvalidProcedureCall);
        alignment_ = alignment;
    } else {
        putExtent(extents_, name, value);
    }
}

ProbeBrowser::ProbeBrowser(CallJournal& journal, std::function<std::wstring(const std::wstring&)> namePage)
    : journal_(journal), namePage_(std::move(namePage))
{
}

Variant ProbeBrowser::getProperty(std::wstring_view name) { return getExtent(extents_, name); }

void ProbeBrowser::putProperty(std::wstring_view name, const Variant& value) { putExtent(extents_, name, value); }

void ProbeBrowser::navigate(const std::wstring& address)
{
    // Written before the test, so that a refused address is on record too; location_ then keeps
    // the name of the page before.
    journal_.add("Navigate(" + inQuotes(address) + ") of the browser");
    // As the panel's browser: an empty address is refused.
    if (address.empty())
        throw Failure(InvalidArgument, L"Navigate: the address is empty", L"WebBrowser");
    location_ = namePage_(address);
}

// Only the name of the latest page is kept, so there is no history to move through and both
// directions fail.
void ProbeBrowser::goBack() { throw Failure::automation(errors::UnspecifiedAutomationFailure); }

void ProbeBrowser::goForward() { throw Failure::automation(errors::UnspecifiedAutomationFailure); }

Variant ProbeFooter::getProperty(std::wstring_view name) { return getExtent(extents_, name); }

void ProbeFooter::putProperty(std::wstring_view name, const Variant& value) { putExtent(extents_, name, value); }

// Buttons count from 1: button 11 is at index 10, while 0 and 12 raise the subscript error before
// the array is touched.
ButtonSeen& ProbeFooter::button(std::uint8_t number)
{
    if (number < 1 || number > ButtonCount)
        throw Failure::runtime(errors::SubscriptOutOfRange);
    return buttons_[number - 1u];
}

void ProbeFooter::putButtonTextIndex(std::uint8_t number, std::int16_t textIndex)
{
    // The journal line comes before button() checks the number, so an attempt with a bad number is
    // recorded as well.
    journal_.add("ButtonTextIndex(" + std::to_string(number) + ") = " + std::to_string(textIndex) + " of the footer");
    button(number).textIndex = textIndex;
}

void ProbeFooter::putButtonPicture(std::uint8_t number, const std::wstring& picture)
{
    journal_.add("ButtonPicture(" + std::to_string(number) + ") = " + inQuotes(picture) + " of the footer");
    button(number).picture = picture;
}

void ProbeFooter::putButtonActive(std::uint8_t number, bool active)
{
    journal_.add("ButtonActive(" + std::to_string(number) + ") of the footer");
    // Activity only accumulates: true followed by false leaves the button active.
    button(number).active = button(number).active || active;
}

} // namespace quorant::check
