/*
 * Plays the panel's child controls for the check without drawing anything. Each child keeps its
 * extents in a ProbeExtents, and property names it does not treat itself go through getExtent and
 * putExtent, which refuse a name that is no extent. Browser and footer also write navigation and
 * button calls into the shared journal, before the arguments are examined, so a refused call is on
 * record when the failure is thrown; what the footer was given stays in buttons_ for the check to
 * look at.
 */
#include "apps/check/probe_children.h"

#include "apps/check/call_journal.h"
#include "host/child_properties.h"
#include "host/failure.h"

namespace quorant::check {

namespace {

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
    // The name is looked up before the value is converted, so an unknown name gives the same
    // failure whatever the value is.
    float* target = extents.find(name);
    if (!target)
        notSupported();
    *target = value.toFloat();
}

} // namespace

float* ProbeExtents::find(std::wstring_view name) noexcept
{
    // A member pointer picks the field by name; the address handed out points into extents_, so
    // writing through it changes the stored extent.
    float design::Extent::*member = childprops::extentMember(name);
    return member ? &(extents_.*member) : nullptr;
}

Variant ProbeHeader::getProperty(std::wstring_view name) { return getExtent(extents_, name); }

void ProbeHeader::putProperty(std::wstring_view name, const Variant& value) { putExtent(extents_, name, value); }

Variant ProbeHeading::getProperty(std::wstring_view name)
{
    using childprops::HeadingProperty;
    if (const std::optional<HeadingProperty> own = childprops::headingProperty(name)) {
        if (*own == HeadingProperty::FontSize)
            return Variant::r8(fontSize_);
        if (*own == HeadingProperty::FontClass)
            return Variant::string(fontClass_);
        return Variant::i2(alignment_);
    }
    return getExtent(extents_, name);
}

void ProbeHeading::putProperty(std::wstring_view name, const Variant& value)
{
    using childprops::HeadingProperty;
    // If a conversion below throws, the assignment does not happen and the old value stays.
    const std::optional<HeadingProperty> own = childprops::headingProperty(name);
    if (!own)
        putExtent(extents_, name, value);
    else if (*own == HeadingProperty::FontSize)
        fontSize_ = childprops::fontSizeOf(value);
    else if (*own == HeadingProperty::FontClass)
        fontClass_ = value.toString();
    else
        alignment_ = childprops::alignmentOf(value);
}

// The journal is held by reference and must outlive the browser.
ProbeBrowser::ProbeBrowser(CallJournal& journal, std::function<std::wstring(const std::wstring&)> namePage)
    : journal_(journal), namePage_(std::move(namePage))
{
}

Variant ProbeBrowser::getProperty(std::wstring_view name) { return getExtent(extents_, name); }

void ProbeBrowser::putProperty(std::wstring_view name, const Variant& value) { putExtent(extents_, name, value); }

void ProbeBrowser::navigate(const std::wstring& address)
{
    journal_.add("Navigate(" + inQuotes(address) + ") of the browser");
    // As the panel's browser: an empty address is refused.
    if (address.empty())
        throw Failure(errors::InvalidArgument, L"Navigate: the address is empty", std::wstring(Browser::ClassName));
    // Reached only for an address that was accepted; after a refusal the old name stays.
    location_ = namePage_(address);
}

void ProbeBrowser::goBack() { throw Failure::automation(errors::UnspecifiedAutomationFailure); }

void ProbeBrowser::goForward() { throw Failure::automation(errors::UnspecifiedAutomationFailure); }

Variant ProbeFooter::getProperty(std::wstring_view name) { return getExtent(extents_, name); }

void ProbeFooter::putProperty(std::wstring_view name, const Variant& value) { putExtent(extents_, name, value); }

ButtonSeen& ProbeFooter::button(std::uint8_t number)
{
    // Numbers start at 1, so 0 is refused and button 11 lands at index 10.
    if (number < 1 || number > ButtonCount)
        throw Failure::runtime(errors::SubscriptOutOfRange);
    return buttons_[number - 1u];
}

void ProbeFooter::putButtonTextIndex(std::uint8_t number, std::int16_t textIndex)
{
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
    // Keeps that a button was ever active: true followed by false still leaves true.
    button(number).active = button(number).active || active;
}

} // namespace quorant::check
