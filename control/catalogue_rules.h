#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The control's rules on the installation, in one home for the control and
// for the tools that check an installation against them.
namespace quorant::catalogue {

// The machine INI file of the component named ocxName, relative to the
// project folder: ocxName\ocxName.ini.
std::wstring iniFileName(const std::wstring& ocxName);

// The section that switches a machine's buttons: "Machine" + its number.
std::wstring machineSection(std::int16_t machine);
// The section of the buttons' pictures.
inline constexpr std::wstring_view FooterSection = L"Footer";
// The buttons the INI file switches, 1 to 10, and the entry of each: "F" + n.
inline constexpr int IniButtons = 10;
std::wstring buttonEntry(int button);

// The other way, for a name as a file writes it (any letter case): the
// machine whose section it is, the button whose entry it is; nullopt for a
// name the control never builds (Machine01 is no machine's section).
std::optional<std::int16_t> machineOfSection(std::wstring_view name);
std::optional<int> buttonOfEntry(std::wstring_view name);

// A [Footer] value as the footer gets it: spaces at either end dropped,
// any other blank kept. Empty: the button stays off.
std::wstring footerPictureName(const std::wstring& value);

// The start page's candidates, in the order the control tries them; n from
// 0 to StartPageCandidates - 1. dokuDir gives the expanded documentation
// folder with its final backslash, and may throw.
inline constexpr std::size_t StartPageCandidates = 4;
std::wstring startPageCandidate(std::size_t n, const std::wstring& designation,
                                const std::function<std::wstring()>& dokuDir);

} // namespace quorant::catalogue
