#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quorant::bench {

// Machine INI files as the benchmarks read them. Each holds the sections
// that the footer set-up of machine 3 reads: "Machine3" with the entries F1
// to F10 (the word true in three spellings) and "Footer" with F1 to F9 (a
// picture name each; there is no F10, so one lookup misses), and beside them
// "Machine1" and numbered filler sections or entries, laid out by shape.
//
// The text is in the subset that every reader parses alike: CR LF line ends,
// no blanks at either end of a name or value, no comment, quote, backslash,
// colon or comma characters, no duplicates, lines under 200 bytes.
enum class IniShape {
    ShortSections, // filler sections of a header and one entry; Machine1 early, Footer midway, Machine3 last
    Spread,        // the same with filler sections of 20 lines
    WantedFirst,   // Machine3 and Footer at the top, then Machine1 and filler sections of 20 lines
    LongSections,  // Machine1, then Footer and Machine3 each with half the filler entries before theirs
};

inline constexpr std::array<IniShape, 4> AllShapes = {IniShape::ShortSections, IniShape::Spread, IniShape::WantedFirst,
                                                      IniShape::LongSections};
// From the size of the demo's file to the most the reader takes.
inline constexpr std::array<int, 5> LineCounts = {36, 100, 500, 1000, 5000};

inline constexpr int MachineNumber = 3;
inline constexpr std::string_view MachineSection = "Machine3";
inline constexpr std::string_view FooterSection = "Footer";
inline constexpr int ButtonCount = 10;

std::string_view shapeName(IniShape shape);

// The entry name of button n (1 to 10): F<n>.
std::string buttonEntry(int button);
// The value of F<n> in Machine3 and in Footer ("" for F10: none).
std::string machineValue(int button);
std::string footerValue(int button);

// A file of exactly lineCount lines (at least 36).
std::string machineIniText(IniShape shape, int lineCount);

} // namespace quorant::bench
