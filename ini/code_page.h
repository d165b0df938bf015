#pragma once

#include <string>
#include <string_view>

namespace quorant {

// Text of the INI file in the system's code page, that is the character set
// of the C library's current LC_CTYPE locale, which is ASCII-compatible as
// every C library locale is. A byte that does not begin a complete character
// there is taken as the Latin-1 character of the same value, so that no byte
// is lost and nothing fails.

// Decodes the character at position (position < end) and moves past it.
wchar_t nextCharacter(const char*& position, const char* end);

std::wstring decodeCodePage(std::string_view bytes);

} // namespace quorant
