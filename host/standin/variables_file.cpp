/*
 * Builds a process variable table from a JSON object, one member per variable. readVariablesFile
 * hands each member to addVariable, which picks the variant type from the JSON type; an object
 * that names its type goes on to typedValue. Whatever they refuse is thrown as a Fault with the
 * JSON path, and readVariablesFile puts the file name in front. The store is returned only once
 * every member has been accepted, so a bad file never yields a half-filled table.
 */
#include <quorant/process_variable_store.h>

#include "host/standin/json_file.h"
#include "host/text.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace quorant {

namespace {

using nlohmann::json;

// A type of its own, so that the catch in readVariablesFile adds the file name to these faults and
// to no other exception.
class Fault : public std::runtime_error {
public:
    Fault(const std::string& path, const std::string& what) : std::runtime_error(path + ": " + what) {}
};

// The range is checked before the cast, so no number is silently cut down: 40000 for an i2 is a
// fault, not -25536. A float is refused even when it is whole, such as 2.0.
template <typename Integer> Integer integerIn(const json& value, const std::string& path, const char* type)
{
    if (!value.is_number_integer())
        throw Fault(path, std::string(type) + " takes an integer");
    // Unsigned numbers need a test of their own: 18446744073709551615 read as a signed 64-bit
    // integer would be -1 and pass the range test below.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max()))
            throw Fault(path, std::string("out of the range of ") + type);
        return static_cast<Integer>(v);
    }
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<Integer>::min() || v > std::numeric_limits<Integer>::max())
        throw Fault(path, std::string("out of the range of ") + type);
    return static_cast<Integer>(v);
}

Variant typedValue(const json& form, const std::string& path)
{
    // A misspelt key such as "val" is named here, before its absence shows up as a missing
    // "value".
    for (const auto& [key, ignored] : form.items()) {
        if (key != "type" && key != "value")
            throw Fault(path, "unknown key \"" + key + "\" beside \"type\"");
    }
    const json& typeName = form.at("type");
    if (!typeName.is_string())
        throw Fault(path + ".type", "a type is a string");
    const std::string type = typeName.get<std::string>();
    const std::string valuePath = path + ".value";
    const bool hasValue = form.contains("value");
    if (type == "empty" || type == "null") {
        if (hasValue && !form.at("value").is_null())
            throw Fault(valuePath, "the type " + type + " takes no value");
        return type == "empty" ? Variant() : Variant::null();
    }
    if (!hasValue)
        throw Fault(path, "the type " + type + " needs a \"value\"");
    const json& value = form.at("value");
    if (type == "i2")
        return Variant::i2(integerIn<std::int16_t>(value, valuePath, "i2"));
    if (type == "i4")
        return Variant::i4(integerIn<std::int32_t>(value, valuePath, "i4"));
    if (type == "r4" || type == "r8") {
        if (!value.is_number())
            throw Fault(valuePath, type + " takes a number");
        const double number = value.get<double>();
        if (type == "r8")
            return Variant::r8(number);
        // Tested while still a double, because converting a value beyond the float range is
        // undefined behaviour; 1e39 stops here.
        if (std::abs(number) > std::numeric_limits<float>::max())
            throw Fault(valuePath, "out of the range of r4");
        return Variant::r4(static_cast<float>(number));
    }
    if (type == "bool") {
        if (!value.is_boolean())
            throw Fault(valuePath, "bool takes true or false");
        return Variant::boolean(value.get<bool>());
    }
    if (type == "string") {
        if (!value.is_string())
            throw Fault(valuePath, "string takes a JSON string");
        return Variant::string(fromUtf8(value.get<std::string>()));
    }
    throw Fault(path + ".type", "unknown type \"" + type + "\"");
}

void addVariable(ProcessVariableStore& store, const std::string& name, const json& form)
{
    const std::string path = memberPath(name);
    const std::wstring wideName = fromUtf8(name);
    // The JSON type alone decides: 12 becomes an i4 and 12.0 an r8, while 3000000000 is a fault
    // and does not fall back to r8.
    switch (form.type()) {
    case json::value_t::string: store.set(wideName, Variant::string(fromUtf8(form.get<std::string>()))); return;
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
        store.set(wideName, Variant::i4(integerIn<std::int32_t>(form, path, "i4")));
        return;
    case json::value_t::number_float: store.set(wideName, Variant::r8(form.get<double>())); return;
    case json::value_t::boolean: store.set(wideName, Variant::boolean(form.get<bool>())); return;
    case json::value_t::null: store.set(wideName, Variant::null()); return;
    case json::value_t::object:
        // The size test keeps mixed forms out: {"empty": true, "type": "i2"} goes on to
        // typedValue, which refuses the key "empty".
        if (form.size() == 1 && form.contains("empty")) {
            if (form.at("empty") != true)
                throw Fault(path + ".empty", "only {\"empty\": true} is an empty value");
            store.set(wideName, Variant());
            return;
        }
        if (form.size() == 1 && form.contains("error")) {
            store.setFailing(wideName, integerIn<std::int32_t>(form.at("error"), path + ".error", "error number"));
            return;
        }
        if (form.contains("type")) {
            store.set(wideName, typedValue(form, path));
            return;
        }
        throw Fault(path, "an object value is {\"empty\": true}, {\"type\": T, \"value\": V} or {\"error\": N}");
    default: throw Fault(path, "not a value form of a process variable");
    }
}

} // namespace

ProcessVariableStore readVariablesFile(const std::filesystem::path& file)
{
    const json document = readJsonFile(file);
    if (!document.is_object())
        throw std::runtime_error(file.string() + ": $: a variables file is one JSON object");
    ProcessVariableStore store;
    try {
        for (const auto& [name, form] : document.items())
            addVariable(store, name, form);
    } catch (const Fault& fault) {
        throw std::runtime_error(file.string() + ": " + fault.what());
    }
    return store;
}

} // namespace quorant
