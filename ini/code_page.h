#pragma once

#include <string>
#include <string_view>

namespace quorant {

// Text of the INI file in the system's code page, that is the character set
// of the C library's current LC_CTYPE locale, which is ASCII-compatible as
// every C library locale is. A byte that does not begin a complete character
// there is taken as the Latin-1 character of the same value, so that no byte
// is lost and nothing fails.

wchar_t nextNonAsciiCharacter(const char*& position, const char* end);

// Decodes the character at position (position < end) and moves past it.
inline wchar_t nextCharacter(const char*& position, const char* end)
{
    // Every C library locale is ASCII-compatible: a byte below 128 is that
    // character.
    const auto byte = static_cast<unsigned char>(*position);
    if (byte < 0x80) {
        ++position;
        return static_cast<wchar_t>(byte);
    }
    return nextNonAsciiCharacter(position, end);
}

std::wstring decodeCodePage(std::string_view bytes);

} // namespace quorant
