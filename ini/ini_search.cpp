#include "ini/ini_search.h"

#include "host/text.h"
#include "ini/code_page.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace quorant {

namespace {

// The scan relies on an ASCII-compatible code page, as every C library
// locale is: "[", CR and LF are those single bytes, and CR and LF never
// belong to another character.
bool isLineEnd(char byte) { return byte == '\r' || byte == '\n'; }

const char* endOfLine(const char* position, const char* end)
{
    while (position != end && !isLineEnd(*position))
        ++position;
    return position;
}

// From the end of a line past its terminator to the start of the next.
const char* nextLine(const char* lineEnd, const char* end)
{
    if (lineEnd == end)
        return end;
    if (*lineEnd++ == '\r' && lineEnd != end && *lineEnd == '\n')
        ++lineEnd;
    return lineEnd;
}

const char* find(const char* from, const char* end, char wanted)
{
    const void* found = std::memchr(from, wanted, static_cast<std::size_t>(end - from));
    return found ? static_cast<const char*>(found) : end;
}

// A text that lines are compared with, character by character, without
// regard to case: a line's character matches when it equals the given one or
// its upper case equals the given one's upper case.
class Pattern {
public:
    explicit Pattern(std::wstring text) : text_(std::move(text)), upper_(upperCase(text_)) {}

    // Whether the line from position on begins with the pattern, comparing
    // up to the first mismatch; position is left after the pattern when it
    // matches.
    bool matchAt(const char*& position, const char* end)
    {
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (position == end || isLineEnd(*position))
                return false;
            const wchar_t c = nextCharacter(position, end);
            if (c != text_[i] && upperOf(c) != upper_[i])
                return false;
        }
        return true;
    }

private:
    // The locale's upper case, asked once per pattern for each character
    // below 128: the same few letters open most lines.
    wchar_t upperOf(wchar_t c)
    {
        if (c <= 0 || c >= static_cast<wchar_t>(asciiUpper_.size()))
            return upperCase(c);
        wchar_t& upper = asciiUpper_[static_cast<std::size_t>(c)];
        if (upper == 0)
            upper = upperCase(c);
        return upper;
    }

    std::wstring text_;
    std::wstring upper_;
    std::array<wchar_t, 128> asciiUpper_{}; // 0: not asked yet
};

// The start of the line after the first header of the section, or nullptr.
// Only lines that begin with "[" are compared, found by a fast search.
const char* findSection(const char* begin, const char* end, Pattern header)
{
    for (const char* bracket = begin; (bracket = find(bracket, end, '[')) != end; ++bracket) {
        if (bracket != begin && !isLineEnd(bracket[-1]))
            continue;
        const char* position = bracket;
        if (header.matchAt(position, end) && (position == end || isLineEnd(*position)))
            return nextLine(position, end);
    }
    return nullptr;
}

} // namespace

std::optional<std::wstring> findIniValue(const IniState& ini, std::wstring_view Section, std::wstring_view Entry)
{
    const auto count =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(ini.IniLineCount, 0)), ini.IniLineEnds.size());
    if (count == 0)
        return std::nullopt;
    const char* const begin = ini.IniText.data();
    const char* const end = begin + ini.IniLineEnds[count - 1];

    const char* line = findSection(begin, end, Pattern(L"[" + std::wstring(Section) + L"]"));
    if (!line)
        return std::nullopt;
    Pattern key(std::wstring(Entry) + L"=");
    for (; line != end && *line != '['; line = nextLine(endOfLine(line, end), end)) {
        const char* position = line;
        if (key.matchAt(position, end))
            return decodeCodePage(
                std::string_view(position, static_cast<std::size_t>(endOfLine(position, end) - position)));
    }
    return std::nullopt;
}

} // namespace quorant
