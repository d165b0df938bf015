#pragma once

#include "host/variant.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quorant {

// The panel's process variables when no visualisation system is there: an
// in-process table that the embedding application fills and reads. Names
// are compared exactly.
class ProcessVariableStore {
public:
    static constexpr const wchar_t* ProcessVariablesSource = L"ProcessVariables";

    // The variable exists and holds the value.
    void set(const std::wstring& name, Variant value);
    // Every read and write of the variable fails with that error number
    // (a negative one as an outside object's status code).
    void setFailing(const std::wstring& name, std::int32_t errorNumber);

    // nullopt when the variable does not exist or fails.
    std::optional<Variant> value(const std::wstring& name) const;

    // As the control reaches the table: reading a variable that does not
    // exist fails like the visualisation (status E_FAIL); writing creates
    // it. A failure's description names the variable, such as
    // Automation error: there is no process variable "parameter<.aufloesung>"
    // and its source is ProcessVariablesSource.
    Variant read(const std::wstring& name) const;
    void write(const std::wstring& name, const Variant& value);

private:
    struct Entry {
        Variant value;
        std::optional<std::int32_t> failure;
    };
    [[noreturn]] static void fail(std::int32_t errorNumber, const std::wstring& what);

    std::map<std::wstring, Entry> entries_;
};

} // namespace quorant
