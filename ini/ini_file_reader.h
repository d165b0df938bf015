#pragma once

#include "ini/ini_state.h"
#include "platform/file_system.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace quorant {

// Reads the whole file into ini.IniText and notes in ini.IniLineEnds where
// each line ends, and in ini.IniLookupIndex which lines begin with "[".
// A line ends at CR, CR LF or LF; a final terminator adds no empty line.
// Returns the number of lines; IniLineCount is left to the caller.
// Throws Failure 9 (subscript out of range) at the start of line 5001, and
// passes on whatever the file's read throws.
std::int16_t readIniLines(InputFile& file, IniState& ini);

// Where each line of a whole text ends (before its terminator), split as
// readIniLines splits a file, however many lines it has.
std::vector<std::size_t> iniLineEnds(std::string_view text);

// The first CR or LF from position on, or end.
const char* findLineTerminator(const char* position, const char* end) noexcept;

} // namespace quorant
