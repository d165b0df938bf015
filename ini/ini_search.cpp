#include "ini/ini_search.h"

#include "ini/code_page.h"

#include <algorithm>
#include <optional>

namespace quorant {

namespace {

// Compares a line with a text character by character, without regard to
// case: a line's character matches when it equals the given one or its upper
// case equals the given one's upper case.
class LineMatcher {
public:
    LineMatcher(const IniIndex& index, const char* begin, const char* end) : index_(index), position_(begin), end_(end)
    {
    }

    // Whether the line goes on with the text; stops at the first mismatch.
    bool match(std::wstring_view text)
    {
        for (const wchar_t wanted : text) {
            if (position_ == end_)
                return false;
            const wchar_t c = nextCharacter(position_, end_);
            if (c != wanted && index_.upper(c) != index_.upper(wanted))
                return false;
        }
        return true;
    }
    bool atEnd() const noexcept { return position_ == end_; }
    std::string_view rest() const noexcept
    {
        return std::string_view(position_, static_cast<std::size_t>(end_ - position_));
    }

private:
    const IniIndex& index_;
    const char* position_;
    const char* end_;
};

// The place among the section breaks of the first line that is the header
// "[" + Section + "]", or nullopt. All lines count: the caller keeps to its
// first lines.
std::optional<std::size_t> findHeader(IniIndex& index, const IniState& ini, std::wstring_view Section)
{
    if (const std::optional<std::size_t>* found = index.headerFound(Section))
        return *found;
    const std::uint64_t key = index.headerKey(Section);
    const std::vector<std::uint64_t>& keys = index.breakKeys();
    std::optional<std::size_t> place;
    for (std::size_t at = 0; at < keys.size() && !place; ++at) {
        if (keys[at] != key)
            continue;
        const IniIndex::Line line = IniIndex::lineAt(ini.IniText, ini.IniLineEnds, index.breakLines()[at]);
        const char* const text = ini.IniText.data();
        LineMatcher matcher(index, text + line.begin, text + line.end);
        if (matcher.match(L"[") && matcher.match(Section) && matcher.match(L"]") && matcher.atEnd())
            place = at;
    }
    index.noteHeader(Section, place);
    return place;
}

// Whether a name's character can stand for the "=" that ends a name.
bool holdsEquals(const IniIndex& index, std::wstring_view Entry)
{
    return std::any_of(Entry.begin(), Entry.end(),
                       [&](wchar_t c) { return c == L'=' || index.upper(c) == index.upper(L'='); });
}

} // namespace

std::optional<std::wstring> findIniValue(IniState& ini, std::wstring_view Section, std::wstring_view Entry)
{
    const auto count =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(ini.IniLineCount, 0)), ini.IniLineEnds.size());
    if (count == 0)
        return std::nullopt;
    IniIndex& index = ini.IniLookupIndex;
    index.update(ini.IniText, ini.IniLineEnds);
    const char* const text = ini.IniText.data();

    const std::optional<std::size_t> header = findHeader(index, ini, Section);
    const std::vector<std::size_t>& breaks = index.breakLines();
    if (!header || breaks[*header] >= count)
        return std::nullopt;
    // The section ends before the next line that begins with "[".
    const std::size_t first = breaks[*header] + 1;
    const std::size_t end = *header + 1 < breaks.size() ? std::min(breaks[*header + 1], count) : count;
    // A line's hash covers the name before its first "=", so it tells
    // nothing about a name that holds "=" itself: then every line of the
    // section is compared.
    const bool byKey = !holdsEquals(index, Entry);
    const std::uint64_t* const keys = byKey ? index.sectionKeys(ini.IniText, ini.IniLineEnds, *header) : nullptr;
    const std::uint64_t key = index.entryKey(Entry);
    const std::size_t lines = end - first;
    for (std::size_t at = 0; at < lines; ++at) {
        if (keys) {
            at = static_cast<std::size_t>(std::find(keys + at, keys + lines, key) - keys);
            if (at == lines)
                break;
        }
        const IniIndex::Line line = IniIndex::lineAt(ini.IniText, ini.IniLineEnds, first + at);
        LineMatcher matcher(index, text + line.begin, text + line.end);
        if (matcher.match(Entry) && matcher.match(L"="))
            return decodeCodePage(matcher.rest());
    }
    return std::nullopt;
}

} // namespace quorant
