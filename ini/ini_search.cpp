#include "ini/ini_search.h"

#include "host/text.h"
#include "ini/code_page.h"

#include <algorithm>
#include <span>

namespace quorant {

namespace {

// A text that lines are compared with, character by character, without
// regard to case: a line's character matches when it equals the given one or
// its upper case equals the given one's upper case.
class Pattern {
public:
    explicit Pattern(std::wstring text) : text_(std::move(text)), upper_(upperCase(text_)) {}

    std::size_t size() const noexcept { return text_.size(); }

    // Reads the pattern's length in characters from position on, stopping at
    // the first mismatch; position is left after them when all match.
    bool matchAt(const char*& position, const char* end) const
    {
        for (std::size_t i = 0; i < text_.size(); ++i) {
            if (position == end)
                return false;
            const wchar_t c = nextCharacter(position, end);
            if (c != text_[i] && upperCase(c) != upper_[i])
                return false;
        }
        return true;
    }

private:
    std::wstring text_;
    std::wstring upper_;
};

// The reader relies on an ASCII-compatible code page (every C library
// locale is one): "[", "]", CR and LF are those single bytes there.
bool beginsWithBracket(const std::string& text, const IniLine& line)
{
    return line.begin != line.end && text[line.begin] == '[';
}

bool isHeader(const std::string& text, const IniLine& line, const Pattern& header)
{
    // Every character takes at least one byte; and the last byte of a line
    // that ends with "]" is "]".
    if (line.end - line.begin < header.size() || text[line.end - 1] != ']')
        return false;
    const char* position = text.data() + line.begin;
    const char* const end = text.data() + line.end;
    return header.matchAt(position, end) && position == end;
}

} // namespace

std::optional<std::wstring> findIniValue(const IniState& ini, std::wstring_view Section, std::wstring_view Entry)
{
    const std::string& text = ini.IniText;
    const auto count =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(ini.IniLineCount, 0)), ini.IniLines.size());
    const std::span<const IniLine> lines(ini.IniLines.data(), count);

    const Pattern header(L"[" + std::wstring(Section) + L"]");
    auto line = std::find_if(lines.begin(), lines.end(), [&](const IniLine& candidate) {
        return beginsWithBracket(text, candidate) && isHeader(text, candidate, header);
    });
    if (line == lines.end())
        return std::nullopt;

    const Pattern key(std::wstring(Entry) + L"=");
    for (++line; line != lines.end() && !beginsWithBracket(text, *line); ++line) {
        const char* position = text.data() + line->begin;
        const char* const end = text.data() + line->end;
        if (key.matchAt(position, end))
            return decodeCodePage(std::string_view(position, static_cast<std::size_t>(end - position)));
    }
    return std::nullopt;
}

} // namespace quorant
