#pragma once

#include <string>
#include <string_view>

namespace quorant {

// Strings inside the component are wide (one code point per element on
// Linux). These helpers cross to UTF-8 for traces, logs and Qt.
std::string toUtf8(std::wstring_view text);
// Malformed UTF-8 bytes become U+FFFD, so nothing is dropped silently.
std::wstring fromUtf8(std::string_view bytes);

// Upper case by the C library's rules for the current locale, per character.
wchar_t upperCase(wchar_t c);
std::wstring upperCase(std::wstring_view text);
// Case-insensitive equality, comparing the upper-cased characters.
bool equalsIgnoringCase(std::wstring_view a, std::wstring_view b);

} // namespace quorant
