#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorant::bench {

// The lookups that the footer set-up of machine 3 makes: for buttons 1 to 10
// the boolean F<n> of section "Machine3" and the string F<n> of section
// "Footer". The file has no F10 in "Footer": one lookup misses.
inline constexpr std::string_view MachineSection = "Machine3";
inline constexpr std::string_view FooterSection = "Footer";
inline constexpr int ButtonCount = 10;

// The entry name of button n (1 to 10).
std::string buttonEntry(int button);

struct FooterValues {
    std::array<bool, ButtonCount> used{};
    std::array<std::string, ButtonCount> texts;

    bool operator==(const FooterValues&) const = default;
};

// What every reader has to find in the generated files.
FooterValues expectedFooterValues();

// The word TRUE in any letter case, as the component reads a boolean.
bool isTrueWord(std::string_view value);

// A machine INI file of lineCount lines (at least 500) in the subset that
// every reader parses alike: CR LF line ends, no blanks at either end of a
// name or value, no comment, quote, backslash, colon or comma characters,
// no duplicates, lines under 200 bytes. "Machine1" stands early, "Footer" in
// the middle and "Machine3" at the end, between numbered filler sections.
// Written once per size into a temporary folder that goes when the program
// ends.
const std::filesystem::path& benchIniFile(int lineCount);

} // namespace quorant::bench
