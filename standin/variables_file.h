#pragma once

#include "standin/process_variable_store.h"

#include <filesystem>

namespace quorant {

// Reads a variables file: one JSON object, variable name to value, in the
// value forms of the simulator's process_variables:
//   "text" string; 12 i4; 1.5 r8; true bool; null the null value;
//   {"empty": true}; {"type": T, "value": V} with T one of i2, i4, r4, r8,
//   bool, string, empty, null; {"error": N} every access fails with N.
// Throws std::runtime_error naming the file and the JSON path of the fault,
// for example: machine1.json: $["some<.variable>"].type: unknown type "int".
ProcessVariableStore readVariablesFile(const std::filesystem::path& file);

} // namespace quorant
