#pragma once

#include "testing/fake/trace_log.h"

#include <iosfwd>
#include <string_view>

namespace quorant::fake {

// JSON text of trace values: strings escaped with UTF-8 kept as it is, a
// float or a double as its shortest text that reads back to the same value,
// integers plainly. JSON has no infinity or NaN: those are written as null.
void writeJsonString(std::ostream& out, std::string_view text);
void writeJsonValue(std::ostream& out, const TraceValue& value);

// One record as one line: {"call":...,"key":value,...}
void writeJsonLine(std::ostream& out, const TraceRecord& record);

} // namespace quorant::fake
