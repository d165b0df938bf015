#pragma once

#include <quorant/process_variable_store.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorant::check {

struct Section;

// The process variables the control reads, with what it makes of them.
enum class Conversion { Int16, String, Boolean };
struct ReadVariable {
    std::wstring name;
    Conversion conversion;
    const char* meaning;
};
// The fixed ones, without the designations of the machines.
const std::vector<ReadVariable>& fixedReadVariables();

// Reads the variables file as the viewer does and looks at it: a syntax
// error with its line and column, a value form the stand-in refuses, names
// the control never reads that are close to one it does, and values that
// will fail the control's conversion. nullopt when the file cannot be
// used (the panel would not start).
std::optional<ProcessVariableStore> analyseVariablesFile(const std::filesystem::path& file, Section& out);

} // namespace quorant::check
