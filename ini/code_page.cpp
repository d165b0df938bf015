#include "ini/code_page.h"

#include <cwchar>

namespace quorant {

wchar_t nextCharacter(const char*& position, const char* end)
{
    const auto byte = static_cast<unsigned char>(*position);
    // Most bytes are characters by themselves; only the others need the
    // multibyte conversion.
    const std::wint_t single = std::btowc(byte);
    if (single != WEOF) {
        ++position;
        return static_cast<wchar_t>(single);
    }
    std::mbstate_t state{};
    wchar_t character = 0;
    const auto available = static_cast<std::size_t>(end - position);
    const std::size_t used = std::mbrtowc(&character, position, available, &state);
    if (used >= 1 && used <= available) {
        position += used;
        return character;
    }
    ++position;
    return static_cast<wchar_t>(byte);
}

std::wstring decodeCodePage(std::string_view bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    const char* position = bytes.data();
    const char* const end = position + bytes.size();
    while (position != end)
        text += nextCharacter(position, end);
    return text;
}

} // namespace quorant
