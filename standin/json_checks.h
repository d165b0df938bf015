#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorant {

using Json = nlohmann::json;

// Where a value stands in a JSON document (a scenario, a variables file),
// written as a JSON path: $, $.key,
// $["odd key"], $.list[3].
class JsonPath {
public:
    JsonPath() = default;

    JsonPath key(std::string_view name) const;
    JsonPath index(std::size_t position) const;
    const std::string& text() const noexcept { return text_; }

private:
    explicit JsonPath(std::string text) : text_(std::move(text)) {}
    std::string text_ = "$";
};

// A document that does not follow its format; what() is "$.path: fault".
class JsonFault : public std::runtime_error {
public:
    JsonFault(const JsonPath& at, const std::string& fault) : std::runtime_error(at.text() + ": " + fault) {}
};

// Each returns the value or throws JsonFault naming the path.
const Json::object_t& object(const Json& value, const JsonPath& at);
const Json::array_t& array(const Json& value, const JsonPath& at);
std::string utf8String(const Json& value, const JsonPath& at);
std::wstring wideString(const Json& value, const JsonPath& at);
bool boolean(const Json& value, const JsonPath& at);
std::int64_t integer(const Json& value, const JsonPath& at, std::int64_t min, std::int64_t max);
double number(const Json& value, const JsonPath& at);
// The number as a 32-bit float; throws when it is beyond one's range.
float toFloat(double value, const JsonPath& at);

// Rejects any key of the object that is not among the allowed ones.
void onlyKeys(const Json::object_t& object, const JsonPath& at, std::initializer_list<std::string_view> allowed);

// The name quoted as JSON, for messages.
std::string jsonQuoted(std::string_view text);

} // namespace quorant
