/*
 * Builds the exceptions that failing steps throw. The runtime factories look up the standard text
 * by number, the automation factory uses one fixed text, and each passes the component's source
 * name to the same constructor.
 */
#include "host/failure.h"

#include "host/text.h"

namespace quorant {

namespace {
const std::wstring ComponentSource = L"Quorant";
}

// what_ is converted from the member description_ because the parameter has already been moved
// from. This relies on description_ being declared before what_ in the class.
Failure::Failure(std::int32_t number, std::wstring description, std::wstring source)
    : number_(number), description_(std::move(description)), source_(std::move(source)), what_(toUtf8(description_))
{
}

Failure Failure::runtime(std::int32_t number) { return Failure(number, standardErrorText(number), ComponentSource); }

Failure Failure::runtime(std::int32_t number, const std::wstring& concerning)
{
    // A number without a standard text gives a description that begins with the colon.
    return Failure(number, standardErrorText(number) + L": " + concerning, ComponentSource);
}

Failure Failure::automation(std::int32_t statusCode)
{
    return Failure(statusCode, L"Automation error", ComponentSource);
}

// The UTF-8 text was made at construction, so nothing here can throw; the pointer is valid only
// while this Failure lives.
const char* Failure::what() const noexcept { return what_.c_str(); }

std::wstring standardErrorText(std::int32_t number)
{
    switch (number) {
    case errors::InvalidProcedureCall: return L"Invalid procedure call or argument";
    case errors::Overflow: return L"Overflow";
    case errors::OutOfMemory: return L"Out of memory";
    case errors::SubscriptOutOfRange: return L"Subscript out of range";
    case errors::DivisionByZero: return L"Division by zero";
    case errors::TypeMismatch: return L"Type mismatch";
    case errors::OutOfStringSpace: return L"Out of string space";
    case errors::BadFileNameOrNumber: return L"Bad file name or number";
    case errors::FileNotFound: return L"File not found";
    case errors::InvalidUseOfNull: return L"Invalid use of Null";
    case errors::CannotCreateObject: return L"ActiveX component can't create object";
    case errors::MemberNotSupported: return L"Object doesn't support this property or method";
    default: return {};
    }
}

} // namespace quorant
