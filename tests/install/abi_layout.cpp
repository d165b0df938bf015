// The public types' layout as a program built against the headers sees
// it: each line "layout NAME SIZE ALIGNMENT", or "value NAME NUMBER" for
// the enumerators, for the ABI check against its stored reference.
#include <quorant/browser_settings.h>
#include <quorant/process_variable_store.h>
#include <quorant/quorant_settings.h>
#include <quorant/quorant_widget.h>
#include <quorant/recovery_settings.h>
#include <quorant/variant.h>

#include <cstdio>

namespace {

// The type is named only by the explicit template argument, so the string is free text the
// compiler does not compare with it: both have to be changed together. The type must be complete
// here, and %zu matches the std::size_t that sizeof and alignof give.
template <typename T> void layout(const char* name) { std::printf("layout %s %zu %zu\n", name, sizeof(T), alignof(T)); }

// Takes a plain int, so a scoped enumerator has to be cast by the caller.
void value(const char* name, int number) { std::printf("value %s %d\n", name, number); }

} // namespace

int main()
{
    using namespace quorant;
    layout<QuorantWidget>("QuorantWidget");
    layout<QuorantSettings>("QuorantSettings");
    layout<BrowserSettings>("BrowserSettings");
    layout<RecoverySettings>("RecoverySettings");
    layout<ProcessVariableStore>("ProcessVariableStore");
    layout<Variant>("Variant");
    using Button = QuorantWidget::FooterButton;
    // The first pair is spelled out because it alone fixes the element type, a name and a Button;
    // the braces after it are converted to that type.
    for (const auto& [name, button] : {std::pair{"FooterButton::Back", Button::Back},
                                       {"FooterButton::Forward", Button::Forward},
                                       {"FooterButton::Stop", Button::Stop},
                                       {"FooterButton::Refresh", Button::Refresh},
                                       {"FooterButton::Exit", Button::Exit}})
        value(name, static_cast<int>(button));
    // Has a line of its own, so that choosing another button for the exit shows even when the
    // enumerators keep their numbers.
    value("QuorantWidget::ExitButton", QuorantWidget::ExitButton);
    // The list is kept by hand: an enumerator added to Variant::Type gives no line until it is
    // added here.
    for (const auto& [name, type] : {std::pair{"Variant::Type::Empty", Variant::Type::Empty},
                                     {"Variant::Type::Null", Variant::Type::Null},
                                     {"Variant::Type::I2", Variant::Type::I2},
                                     {"Variant::Type::I4", Variant::Type::I4},
                                     {"Variant::Type::R4", Variant::Type::R4},
                                     {"Variant::Type::R8", Variant::Type::R8},
                                     {"Variant::Type::Bool", Variant::Type::Bool},
                                     {"Variant::Type::String", Variant::Type::String},
                                     {"Variant::Type::UI1", Variant::Type::UI1}})
        value(name, static_cast<int>(type));
    return 0;
}
