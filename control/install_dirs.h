#pragma once

#include <array>
#include <string>

namespace quorant {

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

} // namespace quorant
