#pragma once

#include "bench/ini_files/ini_shapes.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorant::bench {

// The lookups that the footer set-up of machine 3 makes: for buttons 1 to 10
// the boolean F<n> of section "Machine3" and the string F<n> of section
// "Footer" (see ini_shapes.h).
struct FooterValues {
    std::array<bool, ButtonCount> used{};
    std::array<std::string, ButtonCount> texts;

    bool operator==(const FooterValues&) const = default;
};

// What every reader has to find in the generated files.
FooterValues expectedFooterValues();

// The word TRUE in any letter case, as the component reads a boolean.
bool isTrueWord(std::string_view value);

// The machine INI file of this shape and size, written once into a
// temporary folder that goes when the program ends.
const std::filesystem::path& benchIniFile(IniShape shape, int lineCount);

} // namespace quorant::bench
