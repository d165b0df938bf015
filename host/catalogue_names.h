#pragma once

#include <string>

// The names of the installation's files that the control builds: the
// catalogue's start pages and the exit button's picture. Their one home,
// for the control and the tools that check an installation.
namespace quorant::catalogue {

// The fixed root of the documentation tree, with its final backslash.
inline constexpr const wchar_t* FixedDocumentationRoot = L"D:\\Documentation\\";
// The other root: the installation setting "DokuDir", expanded.
inline constexpr const wchar_t* DokuDirPlaceholder = L"$DokuDir$";
// A machine's start page below its folder, in the order they are tried.
inline constexpr const wchar_t* StartEtkPage = L"\\Vorda_Data\\html\\StartETK.html";
inline constexpr const wchar_t* StartPage = L"\\Start.html";

// The exit button's picture for a screen width in decimal digits.
inline std::wstring exitPicture(const std::wstring& resolutionText)
{
    return L"Standard\\F_Exit_" + resolutionText + L".gif";
}

} // namespace quorant::catalogue
