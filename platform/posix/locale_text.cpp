#include "platform/posix/locale_text.h"

#include <climits>
#include <cwchar>

namespace quorant::posix {

std::wstring decodeLocale(std::string_view bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    std::mbstate_t state{};
    std::size_t i = 0;
    while (i < bytes.size()) {
        wchar_t c = 0;
        const std::size_t used = std::mbrtowc(&c, bytes.data() + i, bytes.size() - i, &state);
        if (used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2)) {
            // Invalid, or cut off at the end: one replacement per byte.
            text += L'\uFFFD';
            state = std::mbstate_t{};
            ++i;
            continue;
        }
        // A NUL byte cannot occur inside a C string; count it as one byte.
        text += c;
        i += used == 0 ? 1 : used;
    }
    return text;
}

std::optional<std::string> encodeLocale(std::wstring_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    std::mbstate_t state{};
    char buffer[MB_LEN_MAX];
    for (wchar_t c : text) {
        // Every C library locale writes these as the one byte of the same
        // value; asking the library for each costs more than the rest.
        if (c > 0 && c < 0x80) {
            bytes += static_cast<char>(c);
            continue;
        }
        const std::size_t length = std::wcrtomb(buffer, c, &state);
        if (length == static_cast<std::size_t>(-1))
            return std::nullopt;
        bytes.append(buffer, length);
    }
    return bytes;
}

} // namespace quorant::posix
