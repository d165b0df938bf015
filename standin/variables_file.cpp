/*
 * Turns a JSON object into a filled store, one entry per member, and reports failure as nullopt
 * plus a message. storeOf does the work and throws; readVariablesFile turns its exceptions into
 * that message.
 */
#include <quorant/process_variable_store.h>

#include "host/text.h"
#include "standin/json_file.h"
#include "standin/value_form.h"

#include <stdexcept>

namespace quorant {

namespace {

ProcessVariableStore storeOf(const std::filesystem::path& file)
{
    const Json document = readJsonFile(file);
    if (!document.is_object())
        throw std::runtime_error(file.string() + ": $: a variables file is one JSON object");
    ProcessVariableStore store;
    try {
        for (const auto& [name, value] : document.items()) {
            ProcessVariableForm form = readProcessVariableForm(value, JsonPath().key(name));
            if (form.error)
                store.setFailing(fromUtf8(name), *form.error);
            else
                store.set(fromUtf8(name), std::move(form.value));
        }
    } catch (const JsonFault& fault) {
        // A JsonFault is given the file name here; errors from readJsonFile already carry it and
        // arise outside this try.
        throw std::runtime_error(file.string() + ": " + fault.what());
    }
    return store;
}

} // namespace

// Nothing thrown inside leaves the library.
std::optional<ProcessVariableStore> readVariablesFile(const std::filesystem::path& file, std::string& error) noexcept
{
    try {
        return storeOf(file);
    } catch (const std::exception& fault) {
        // Copying the message may itself run out of memory, and an exception escaping a noexcept
        // function would end the program.
        try {
            error = fault.what();
        } catch (...) {
        }
    }
    return std::nullopt;
}

} // namespace quorant
