#pragma once

#include "host/variant.h"
#include "standin/json_checks.h"

#include <cstdint>
#include <optional>

namespace quorant {

// One process variable as a JSON value form, as the viewer's variables
// file and the simulator's scenarios write it: a JSON string, integer (i4),
// fraction (r8), boolean or null; {"empty": true}; {"type": T, "value": V}
// with T one of empty, null, i2, i4, r4, r8, bool, string; or {"error": N},
// a variable whose every read fails with number N.
struct ProcessVariableForm {
    Variant value;
    std::optional<std::int32_t> error;
};

// Throws JsonFault naming the path of what does not follow the forms.
ProcessVariableForm readProcessVariableForm(const Json& value, const JsonPath& at);

} // namespace quorant
