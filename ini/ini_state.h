#pragma once

#include "ini/ini_index.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorant {

// What the INI reader holds while the component is loaded: the lines of the
// file read last, how many of them are valid, whether the reader is open and
// the name of the file.
//
// The lines stay the file's own bytes in the system's code page; a lookup
// decodes only the characters it compares and the value it returns, so
// loading costs little more than reading the file.
struct IniState {
    static constexpr std::size_t Capacity = 5000;

    std::string IniText; // the bytes of the file read last, terminators included
    // Where line n ends in IniText (before its terminator), in place n - 1;
    // at most Capacity lines.
    std::vector<std::size_t> IniLineEnds;
    IniIndex IniLookupIndex;       // of the lines in IniText, made at the first lookup
    std::int16_t IniLineCount = 0; // lookups see only the first IniLineCount lines
    bool IniOpen = false;
    std::wstring IniFileName;
};

} // namespace quorant
