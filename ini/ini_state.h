#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorant {

// What the INI reader holds while the component is loaded: the lines of the
// file read last, how many of them are valid, whether the reader is open and
// the name of the file.
struct IniState {
    static constexpr std::size_t Capacity = 5000;

    std::vector<std::wstring> IniLines; // grows up to Capacity, never shrinks
    std::int16_t IniLineCount = 0;
    bool IniOpen = false;
    std::wstring IniFileName;
};

} // namespace quorant
