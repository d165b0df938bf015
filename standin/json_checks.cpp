/*
 * Checks parsed JSON and hands it on as C++ values, throwing a fault that says where the bad value
 * stands. Callers walk down a document, extend a JsonPath with key() or index() at each step, and
 * pass it to a check together with the value found there. The checks do not convert between JSON
 * types, except that number() takes integers as well as fractions.
 */
#include "standin/json_checks.h"

#include "host/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorant {

namespace {

bool isPlainKey(std::string_view name)
{
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return !name.empty() && letter(name.front()) &&
           std::all_of(name.begin(), name.end(), [&](char c) { return letter(c) || digit(c); });
}

} // namespace

JsonPath JsonPath::key(std::string_view name) const
{
    // From $, the name list gives $.list, while 1105 gives $["1105"], because a plain key cannot
    // start with a digit. An empty name is bracketed too.
    return JsonPath(isPlainKey(name) ? text_ + "." + std::string(name) : text_ + "[" + jsonQuoted(name) + "]");
}

JsonPath JsonPath::index(std::size_t position) const { return JsonPath(text_ + "[" + std::to_string(position) + "]"); }

std::string jsonQuoted(std::string_view text) { return Json(std::string(text)).dump(); }

const Json::object_t& object(const Json& value, const JsonPath& at)
{
    if (!value.is_object())
        throw JsonFault(at, "expected an object");
    // The result refers into the document, which must therefore outlive it.
    return value.get_ref<const Json::object_t&>();
}

const Json::array_t& array(const Json& value, const JsonPath& at)
{
    if (!value.is_array())
        throw JsonFault(at, "expected an array");
    return value.get_ref<const Json::array_t&>();
}

std::string utf8String(const Json& value, const JsonPath& at)
{
    if (!value.is_string())
        throw JsonFault(at, "expected a string");
    return value.get<std::string>();
}

std::wstring wideString(const Json& value, const JsonPath& at) { return fromUtf8(utf8String(value, at)); }

bool boolean(const Json& value, const JsonPath& at)
{
    if (!value.is_boolean())
        throw JsonFault(at, "expected a boolean");
    return value.get<bool>();
}

std::int64_t integer(const Json& value, const JsonPath& at, std::int64_t min, std::int64_t max)
{
    const std::string range = "expected an integer from " + std::to_string(min) + " to " + std::to_string(max);
    // This also holds for unsigned values, but not for 1.0, which the parser stores as a float.
    if (!value.is_number_integer())
        throw JsonFault(at, range);
    // Non-negative integers are read as unsigned; any beyond int64 is out of range anyway.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw JsonFault(at, range);
    // Without the unsigned check before it, 2^64 - 1 would turn into -1 here and could pass the
    // range test.
    const std::int64_t result = value.get<std::int64_t>();
    if (result < min || result > max)
        throw JsonFault(at, range);
    return result;
}

double number(const Json& value, const JsonPath& at)
{
    if (!value.is_number() || !std::isfinite(value.get<double>()))
        throw JsonFault(at, "expected a number");
    return value.get<double>();
}

void onlyKeys(const Json::object_t& object, const JsonPath& at, std::initializer_list<std::string_view> allowed)
{
    // object_t is a sorted map, so among several unknown keys the message names the first in sort
    // order, not in file order.
    for (const auto& [key, value] : object)
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            throw JsonFault(at, "unknown key " + jsonQuoted(key));
}

float toFloat(double value, const JsonPath& at)
{
    // Must come before the cast, which is undefined for a double beyond float's range, such as
    // 1e39.
    if (std::abs(value) > std::numeric_limits<float>::max())
        throw JsonFault(at, "expected a number within the range of a 32-bit float");
    return static_cast<float>(value);
}

} // namespace quorant
