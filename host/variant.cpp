#include "host/variant.h"

#include "host/failure.h"
#include "host/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace quorant {

namespace {

bool isBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// Numeric text: optional blanks, a sign, digits with at most one decimal
// point, an optional exponent, optional blanks. Nothing else.
std::optional<double> parseNumber(const std::wstring& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    if (begin == end)
        return std::nullopt;
    std::string ascii;
    ascii.reserve(end - begin);
    for (std::size_t i = begin; i < end; ++i) {
        const wchar_t c = text[i];
        if (c > 0x7F)
            return std::nullopt;
        ascii += static_cast<char>(c);
    }
    const char* first = ascii.data();
    const char* last = ascii.data() + ascii.size();
    if (*first == '+')
        ++first;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ptr != last)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range)
        return ascii.find_first_of("eE") != std::string::npos && std::abs(value) < 1
                   ? 0.0
                   : std::numeric_limits<double>::infinity();
    if (ec != std::errc())
        return std::nullopt;
    return value;
}

std::optional<bool> parseBooleanWord(const std::wstring& text)
{
    if (equalsIgnoringCase(text, L"True"))
        return true;
    if (equalsIgnoringCase(text, L"False"))
        return false;
    return std::nullopt;
}

template <typename Float> std::wstring formatGeneral(Float value, int precision)
{
    if (value == 0)
        return L"0";
    std::array<char, 64> buffer{};
    const auto [ptr, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, precision);
    if (ec != std::errc())
        return L"0";
    std::string text(buffer.data(), ptr);
    return std::wstring(text.begin(), text.end());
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
        if (const auto number = parseNumber(get<std::wstring>()))
            return *number;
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
    const double rounded = std::nearbyint(toDouble());
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw Failure::runtime(errors::Overflow);
    return static_cast<std::int16_t>(rounded);
}

float Variant::toFloat() const
{
    const double value = toDouble();
    if (std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max())
        throw Failure::runtime(errors::Overflow);
    return static_cast<float>(value);
}

bool Variant::toBool() const
{
    switch (type()) {
    case Type::Bool: return get<bool>();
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
    case Type::R4: return decimalText(get<float>());
    case Type::R8: return decimalText(get<double>());
    case Type::Bool: return get<bool>() ? L"True" : L"False";
    case Type::String: return get<std::wstring>();
    case Type::UI1: return std::to_wstring(get<std::uint8_t>());
    }
    throw Failure::runtime(errors::TypeMismatch);
}

std::wstring decimalText(double value) { return formatGeneral(value, 15); }
std::wstring decimalText(float value) { return formatGeneral(value, 7); }

} // namespace quorant
