#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace quorant {

class Environment;

struct InstallDir {
    std::wstring VarName;
    std::wstring Value;
};

// Rows 1 to 20 at indices 0 to 19; rows 13 to 20 stay empty.
using InstallDirTable = std::array<InstallDir, 20>;

// The twelve installation settings: environment variable and default.
inline constexpr std::array<std::pair<const wchar_t*, const wchar_t*>, 12> InstallDirDefaults{{
    {L"WinDir", L"C:\\Windows"},
    {L"VordaToolsDir", L"C:\\VordaTools"},
    {L"VordaDCSDir", L"C:\\VordaDCS"},
    {L"VisuDir", L"C:\\Tormane"},
    {L"ServicePackDir", L"C:\\ServicePacks"},
    {L"VisiWinDir", L"C:\\VisiWin"},
    {L"Computer_Ini", L"C:\\Computer.ini"},
    {L"Software_Txt", L"C:\\Software.txt"},
    {L"ServicePack_Log", L"C:\\VordaServicePack.log"},
    {L"AllUsersProfile", L"C:\\Documents and Settings\\All Users"},
    {L"DokuDir", L"D:\\Documentation"},
    {L"ProgramFiles", L"c:\\Program Files"},
}};

// Size of the buffer the environment is read into; a value that does not
// fit leaves the row at its default.
inline constexpr std::size_t EnvironmentBufferSize = 4096;

// Takes the row's value from the environment variable of its name when
// that is set and not empty (row counts from 1).
void ReadInstallDir(InstallDirTable& table, Environment& environment, std::int16_t row);

// Replaces every "$" + name + "$" by the Value of the first row whose
// VarName equals name, letter case ignored, rescanning what was inserted.
// A name that matches no row is left in the text as it stands and passed
// over; so is a placeholder whose expansion would only repeat the same
// steps without end (a value naming itself, rows naming each other). Any
// input that the plain steps bring to an end gives their result. Throws
// Failure 14 when the result would grow beyond MaxExpandedLength or take
// more than MaxSubstitutions, which only values built to explode reach.
inline constexpr std::size_t MaxExpandedLength = 32767;
inline constexpr std::size_t MaxSubstitutions = 10000;
std::wstring ExpandDirPlaceholders(const InstallDirTable& table, std::wstring text);

} // namespace quorant
