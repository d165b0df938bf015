/*
 * Decodes bytes under the C library's current locale: all-ASCII text is widened directly, other
 * text character by character, with bytes from 128 up tried as single characters before multibyte
 * ones.
 */
#include "ini/code_page.h"

#include <algorithm>
#include <cwchar>

namespace quorant {

wchar_t nextNonAsciiCharacter(const char*& position, const char* end)
{
    const auto byte = static_cast<unsigned char>(*position);
    // Those that are characters by themselves need no multibyte conversion.
    const std::wint_t single = std::btowc(byte);
    if (single != WEOF) {
        ++position;
        return static_cast<wchar_t>(single);
    }
    // A fresh state per call, so a failed or incomplete sequence cannot affect the next character.
    std::mbstate_t state{};
    wchar_t character = 0;
    const auto available = static_cast<std::size_t>(end - position);
    const std::size_t used = std::mbrtowc(&character, position, available, &state);
    // Errors come back as -1 or -2, which as std::size_t exceed available.
    if (used >= 1 && used <= available) {
        position += used;
        return character;
    }
    ++position;
    return static_cast<wchar_t>(byte);
}

std::wstring decodeCodePage(std::string_view bytes)
{
    // Most values are ASCII throughout: each byte is its character.
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return std::wstring(bytes.begin(), bytes.end());
    // Each character consumes at least one byte, so this size suffices; UTF-8 C3 A9 fills one of
    // two places.
    std::wstring text(bytes.size(), L'\0');
    std::size_t length = 0;
    const char* position = bytes.data();
    const char* const end = position + bytes.size();
    while (position != end)
        text[length++] = nextCharacter(position, end);
    text.resize(length);
    return text;
}

} // namespace quorant
