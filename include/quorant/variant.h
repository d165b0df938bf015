#pragma once

#include <quorant/quorant_export.h>

#include <cstdint>
#include <string>
#include <variant>

namespace quorant {

// The value of a process variable: an automation value as the component
// exchanges it with outside objects. Conversions follow the automation
// platform's rules and throw a std::exception where the platform's
// conversion fails (the error numbers below).
//
// Since 1.0.
class QUORANT_EXPORT Variant {
public:
    enum class Type { Empty, Null, I2, I4, R4, R8, Bool, String, UI1 };

    struct NullValue {
        bool operator==(const NullValue&) const { return true; }
        bool operator!=(const NullValue&) const { return false; }
    };

    Variant() = default; // empty
    static Variant null() { return Variant(NullValue{}); }
    static Variant i2(std::int16_t v) { return Variant(v); }
    static Variant i4(std::int32_t v) { return Variant(v); }
    static Variant r4(float v) { return Variant(v); }
    static Variant r8(double v) { return Variant(v); }
    static Variant boolean(bool v) { return Variant(v); }
    static Variant string(std::wstring v) { return Variant(std::move(v)); }
    static Variant byte(std::uint8_t v) { return Variant(v); }

    Type type() const noexcept { return static_cast<Type>(value_.index()); }
    bool isEmpty() const noexcept { return type() == Type::Empty; }

    // The stored value of exactly that type; call only after checking type().
    template <typename T> const T& get() const { return std::get<T>(value_); }

    // Text converts as the platform reads numbers: not numeric is error
    // 13, beyond the range of a double error 6.
    // Empty gives 0; a fraction goes to the nearest integer, a half to the
    // even neighbour; out of range: error 6; null: error 94.
    std::int16_t toInt16() const;
    // Empty gives false; a number is true when not 0; "True"/"False" and
    // "#TRUE#"/"#FALSE#" in any case, or numeric text; null error 94.
    bool toBool() const;
    // Empty gives 0; null error 94.
    double toDouble() const;
    // As toDouble, then error 6 outside the range of a 32-bit float.
    float toFloat() const;
    // Empty gives ""; a number its decimal text; a boolean "True"/"False";
    // null error 94.
    std::wstring toString() const;

    // Spelled out rather than defaulted: the header is C++17 as Qt 6 is.
    bool operator==(const Variant& other) const { return value_ == other.value_; }
    bool operator!=(const Variant& other) const { return !(*this == other); }

private:
    using Storage = std::variant<std::monostate, NullValue, std::int16_t, std::int32_t, float, double, bool,
                                 std::wstring, std::uint8_t>;
    template <typename T> explicit Variant(T v) : value_(std::move(v)) {}

    Storage value_;
};

} // namespace quorant
