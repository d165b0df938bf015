/*
 * Passes button settings to the footer widget and named properties to ChildExtents. The widget's
 * setters report success as a bool, and refuseUnless turns a false into a thrown failure, so the
 * button number is not checked here.
 */
#include "platform/qt/adapters/footer_adapter.h"

#include "host/failure.h"
#include "platform/qt/widgets/footer_widget.h"

namespace quorant::qt {

namespace {

// Takes the result of a setter that has already run, so the failure reports a refusal and does not
// prevent the call.
void refuseUnless(bool done)
{
    if (!done)
        throw Failure::runtime(errors::SubscriptOutOfRange);
}

} // namespace

FooterAdapter::FooterAdapter(FooterWidget& widget, const ScreenMetrics& screen)
    : widget_(widget), extents_(widget, screen, design::Footer)
{
}

Variant FooterAdapter::getProperty(std::wstring_view name) { return extents_.get(name); }

void FooterAdapter::putProperty(std::wstring_view name, const Variant& value) { extents_.put(name, value); }

void FooterAdapter::putButtonTextIndex(std::uint8_t button, std::int16_t textIndex)
{
    refuseUnless(widget_.setButtonTextIndex(button, textIndex));
}

void FooterAdapter::putButtonPicture(std::uint8_t button, const std::wstring& picture)
{
    refuseUnless(widget_.setButtonPicture(button, QString::fromStdWString(picture)));
}

void FooterAdapter::putButtonActive(std::uint8_t button, bool active)
{
    refuseUnless(widget_.setButtonActive(button, active));
}

} // namespace quorant::qt
