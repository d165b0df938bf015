#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace quorant {

// A run-time failure as the automation platform reports it: its number,
// its text and where it came from. Every step that can fail throws one;
// the trapping in host/trap.h catches it and reports it.
class Failure : public std::exception {
public:
    Failure(std::int32_t number, std::wstring description, std::wstring source);

    // The platform's own run-time failures, with their standard texts.
    static Failure runtime(std::int32_t number);
    // The same with what it concerns after the standard text, so that the
    // report names it: "Bad file name or number: D:\Doc\Start.html (...)".
    static Failure runtime(std::int32_t number, const std::wstring& concerning);
    // A failure that an outside object signals through its status code.
    static Failure automation(std::int32_t statusCode);

    std::int32_t number() const noexcept { return number_; }
    const std::wstring& description() const noexcept { return description_; }
    const std::wstring& source() const noexcept { return source_; }
    const char* what() const noexcept override;

private:
    std::int32_t number_;
    std::wstring description_;
    std::wstring source_;
    std::string what_;
};

// The standard run-time error numbers the component meets itself.
namespace errors {
inline constexpr std::int32_t InvalidProcedureCall = 5;
inline constexpr std::int32_t Overflow = 6;
inline constexpr std::int32_t OutOfMemory = 7;
inline constexpr std::int32_t SubscriptOutOfRange = 9;
inline constexpr std::int32_t DivisionByZero = 11;
inline constexpr std::int32_t TypeMismatch = 13;
inline constexpr std::int32_t OutOfStringSpace = 14;
inline constexpr std::int32_t BadFileNameOrNumber = 52;
inline constexpr std::int32_t FileNotFound = 53;
inline constexpr std::int32_t InvalidUseOfNull = 94;
inline constexpr std::int32_t CannotCreateObject = 429;
inline constexpr std::int32_t MemberNotSupported = 438;
// The status codes of outside objects: a generic failure (E_FAIL), an
// argument the object cannot take (E_INVALIDARG), an access refused
// (E_ACCESSDENIED), a load that took too long (the timeout of the
// platform's internet layer).
inline constexpr std::int32_t UnspecifiedAutomationFailure = -2147467259;
inline constexpr std::int32_t InvalidArgument = -2147024809;
inline constexpr std::int32_t AccessDenied = -2147024891;
inline constexpr std::int32_t LoadTimedOut = -2147012894;
} // namespace errors

// Description of a standard run-time error number; empty for unknown numbers.
std::wstring standardErrorText(std::int32_t number);

} // namespace quorant
