/*
 * Turns one JSON value into a process variable, which is either a Variant or an error number.
 * Plain JSON values become a Variant according to their JSON type. Objects are told apart by which
 * of the keys "error", "empty" and "type" they hold, and typedValue() handles the last kind. The
 * path grows along with the descent, so a fault points at the member that caused it.
 */
#include "standin/value_form.h"

#include <limits>

namespace quorant {

namespace {

constexpr std::int64_t Int16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t Int16Max = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

// The caller must have found the "type" key already, since at() would otherwise throw the
// library's own exception instead of a JsonFault.
Variant typedValue(const Json::object_t& form, const JsonPath& at)
{
    const std::string type = utf8String(form.at("type"), at.key("type"));
    const auto value = form.find("value");
    // A null counts as no value, so {"type": "empty", "value": null} is accepted. For the types
    // further down, null reaches the type's own check and is refused there.
    const bool hasValue = value != form.end() && !value->second.is_null();
    const JsonPath valueAt = at.key("value");
    if (type == "empty" || type == "null") {
        if (hasValue)
            throw JsonFault(valueAt, "a value of type " + type + " has no value");
        return type == "empty" ? Variant() : Variant::null();
    }
    if (value == form.end())
        throw JsonFault(at, "missing key \"value\"");
    const Json& v = value->second;
    // The range is checked before the cast, so 40000 is a fault and does not wrap to -25536.
    if (type == "i2")
        return Variant::i2(static_cast<std::int16_t>(integer(v, valueAt, Int16Min, Int16Max)));
    if (type == "i4")
        return Variant::i4(static_cast<std::int32_t>(integer(v, valueAt, Int32Min, Int32Max)));
    if (type == "r4")
        return Variant::r4(toFloat(number(v, valueAt), valueAt));
    if (type == "r8")
        return Variant::r8(number(v, valueAt));
    if (type == "bool")
        return Variant::boolean(boolean(v, valueAt));
    if (type == "string")
        return Variant::string(wideString(v, valueAt));
    throw JsonFault(at.key("type"), "unknown type " + jsonQuoted(type));
}

} // namespace

ProcessVariableForm readProcessVariableForm(const Json& value, const JsonPath& at)
{
    switch (value.type()) {
    case Json::value_t::string: return {Variant::string(wideString(value, at)), std::nullopt};
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        // 3000000000 is a fault here and does not fall back to r8, whereas 12.0 is stored as a
        // float and becomes an r8.
        return {Variant::i4(static_cast<std::int32_t>(integer(value, at, Int32Min, Int32Max))), std::nullopt};
    case Json::value_t::number_float: return {Variant::r8(number(value, at)), std::nullopt};
    case Json::value_t::boolean: return {Variant::boolean(value.get<bool>()), std::nullopt};
    case Json::value_t::null: return {Variant::null(), std::nullopt};
    case Json::value_t::object: break;
    default: throw JsonFault(at, "expected a process-variable value");
    }
    const Json::object_t& form = object(value, at);
    // Calling onlyKeys() in each branch keeps the forms from being mixed: {"error": 5, "type":
    // "i2"} fails with unknown key "type".
    if (form.contains("error")) {
        onlyKeys(form, at, {"error"});
        return {Variant(), static_cast<std::int32_t>(integer(form.at("error"), at.key("error"), Int32Min, Int32Max))};
    }
    if (form.contains("empty")) {
        onlyKeys(form, at, {"empty"});
        if (!boolean(form.at("empty"), at.key("empty")))
            throw JsonFault(at.key("empty"), "expected true");
        return {Variant(), std::nullopt};
    }
    if (form.contains("type")) {
        onlyKeys(form, at, {"type", "value"});
        return {typedValue(form, at), std::nullopt};
    }
    // No key is allowed here, so any key is reported as unknown and the general message below is
    // left for {} alone.
    onlyKeys(form, at, {});
    throw JsonFault(at, "expected {\"empty\": true}, {\"error\": N} or {\"type\": T, \"value\": V}");
}

} // namespace quorant
