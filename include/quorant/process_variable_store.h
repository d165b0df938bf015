#pragma once

#include <quorant/quorant_export.h>
#include <quorant/variant.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorant {

// The panel's process variables when no visualisation system is there: an
// in-process table that the embedding application fills and reads, and
// the control reads and writes (quorant/process_variable_names.h). Names
// are compared exactly. A value: a copy is a table of its own.
//
// Since 1.0; its table behind a private pointer since 1.1.
class QUORANT_EXPORT ProcessVariableStore {
public:
    static constexpr const wchar_t* ProcessVariablesSource = L"ProcessVariables";

    ProcessVariableStore();
    ProcessVariableStore(const ProcessVariableStore& other);
    ProcessVariableStore& operator=(const ProcessVariableStore& other);
    ProcessVariableStore(ProcessVariableStore&& other) noexcept;
    ProcessVariableStore& operator=(ProcessVariableStore&& other) noexcept;
    ~ProcessVariableStore();

    // The variable exists and holds the value.
    void set(std::wstring_view name, Variant value);
    // Every read and write of the variable fails with that error number
    // (a negative one as an outside object's status code).
    void setFailing(std::wstring_view name, std::int32_t errorNumber);

    // nullopt when the variable does not exist or fails.
    std::optional<Variant> value(std::wstring_view name) const;

    // As the control reaches the table: reading a variable that does not
    // exist fails like the visualisation (status E_FAIL); writing creates
    // it. A failure's description names the variable, such as
    // Automation error: there is no process variable "parameter<.aufloesung>"
    // and its source is ProcessVariablesSource.
    Variant read(std::wstring_view name) const;
    void write(std::wstring_view name, const Variant& value);

private:
    struct Table;
    std::unique_ptr<Table> d_;
};

// Reads a variables file: one JSON object, variable name to value, in the
// value forms of the simulator's process_variables:
//   "text" string; 12 i4; 1.5 r8; true bool; null the null value;
//   {"empty": true}; {"type": T, "value": V} with T one of i2, i4, r4, r8,
//   bool, string, empty, null; {"error": N} every access fails with N.
// A file that cannot be read or is not such an object gives nullopt, and
// error names the file and the JSON path of the fault, for example
// machine1.json: $["some<.variable>"].type: unknown type "int".
// Since 1.1 (1.0's form threw).
QUORANT_EXPORT std::optional<ProcessVariableStore> readVariablesFile(const std::filesystem::path& file,
                                                                     std::string& error) noexcept;

} // namespace quorant
