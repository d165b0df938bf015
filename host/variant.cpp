#include "host/variant.h"

#include "host/failure.h"
#include "host/number_text.h"
#include "host/text.h"

#include <cmath>
#include <limits>
#include <optional>

namespace quorant {

namespace {

std::optional<bool> parseBooleanWord(const std::wstring& text)
{
    if (equalsIgnoringCase(text, L"True") || equalsIgnoringCase(text, L"#TRUE#"))
        return true;
    if (equalsIgnoringCase(text, L"False") || equalsIgnoringCase(text, L"#FALSE#"))
        return false;
    return std::nullopt;
}

} // namespace

double Variant::toDouble() const
{
    switch (type()) {
    case Type::Empty: return 0;
    case Type::Null: throw Failure::runtime(errors::InvalidUseOfNull);
    case Type::I2: return get<std::int16_t>();
    case Type::I4: return get<std::int32_t>();
    case Type::R4: return get<float>();
    case Type::R8: return get<double>();
    case Type::Bool: return get<bool>() ? -1 : 0;
    case Type::UI1: return get<std::uint8_t>();
    case Type::String: {
        const ParsedNumber number = parseNumber(get<std::wstring>());
        if (number.kind == ParsedNumber::Kind::Number)
            return number.value;
        if (number.kind == ParsedNumber::Kind::Overflow)
            throw Failure::runtime(errors::Overflow);
        // Boolean words count only after the text has failed as a number; "True" gives -1, like a
        // true Bool.
        if (const auto word = parseBooleanWord(get<std::wstring>()))
            return *word ? -1 : 0;
        throw Failure::runtime(errors::TypeMismatch);
    }
    }
    throw Failure::runtime(errors::TypeMismatch);
}

std::int16_t Variant::toInt16() const
{
    switch (type()) {
    case Type::I2: return get<std::int16_t>();
    case Type::UI1: return get<std::uint8_t>();
    case Type::Bool: return get<bool>() ? std::int16_t{-1} : std::int16_t{0};
    default: break;
    }
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    const double rounded = std::nearbyint(toDouble());
    // Written as a negated range so that NaN, which fails every comparison, overflows too. The
    // test follows the rounding: 32767.4 fits, 32767.5 becomes 32768 and does not.
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw Failure::runtime(errors::Overflow);
    return static_cast<std::int16_t>(rounded);
}

float Variant::toFloat() const
{
    const double value = toDouble();
    // Only finite values can overflow here; infinities and NaN carry over into the float.
    if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max())
        throw Failure::runtime(errors::Overflow);
    return static_cast<float>(value);
}

bool Variant::toBool() const
{
    switch (type()) {
    case Type::Bool: return get<bool>();
    // A string that is no boolean word must read as a number: "0" is false, "2" is true, and "abc"
    // is a type mismatch.
    case Type::String:
        if (const auto word = parseBooleanWord(get<std::wstring>()))
            return *word;
        break;
    default: break;
    }
    return toDouble() != 0;
}

std::wstring Variant::toString() const
{
    switch (type()) {
    case Type::Empty: return {};
    case Type::Null: throw Failure::runtime(errors::InvalidUseOfNull);
    case Type::I2: return std::to_wstring(get<std::int16_t>());
    case Type::I4: return std::to_wstring(get<std::int32_t>());
    // Calls the float overload with its 7 digits, so 0.1f reads "0.1"; 15 digits would show the
    // float's rounding error.
    case Type::R4: return decimalText(get<float>());
    case Type::R8: return decimalText(get<double>());
    case Type::Bool: return get<bool>() ? L"True" : L"False";
    case Type::String: return get<std::wstring>();
    case Type::UI1: return std::to_wstring(get<std::uint8_t>());
    }
    throw Failure::runtime(errors::TypeMismatch);
}

std::wstring decimalText(double value) { return numberText(value, 15); }
std::wstring decimalText(float value) { return numberText(value, 7); }

} // namespace quorant
