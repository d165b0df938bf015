#pragma once

#include <quorant/process_variable_store.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorant::check {

struct Section;

struct ControlRun;

// The variables file as the viewer reads it: its store and the names it
// holds, in its order.
struct VariablesFile {
    ProcessVariableStore store;
    std::vector<std::wstring> names;
};

// Reads the variables file as the viewer does: a syntax error with its
// line and column, or a value form the stand-in refuses, is an error, and
// nullopt, since the panel would not start.
std::optional<VariablesFile> readVariables(const std::filesystem::path& file, Section& out);

// What the control's runs made of the variables, as they show it: a name
// in the file that no run read, close to one a run read (a misspelling) or
// not, and a value whose read a failure report followed (the control could
// not use it).
void reportVariableUse(const VariablesFile& file, const std::vector<ControlRun>& runs, Section& out);

} // namespace quorant::check
