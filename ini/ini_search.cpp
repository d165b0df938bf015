#include "ini/ini_search.h"

#include "ini/byte_search.h"
#include "ini/code_page.h"
#include "ini/ini_line.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace quorant {

namespace {

using namespace std::string_view_literals;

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

// Whether a line of this many bytes can hold this many characters: each
// character takes at least one byte, and a byte below 128 is a character by
// itself, so a longer line needs a byte of 128 or above.
bool canHoldCharacters(const char* begin, const char* end, std::size_t characters) noexcept
{
    const auto bytes = static_cast<std::size_t>(end - begin);
    if (bytes <= characters)
        return bytes == characters;
    for (; end - begin >= 8; begin += 8)
        if (bytes8::nonAscii(bytes8::load(begin)) != 0)
            return true;
    for (; begin != end; ++begin)
        if (static_cast<unsigned char>(*begin) >= 0x80)
            return true;
    return false;
}

// Whether a header's name can be Section as far as its first character
// shows, when that is ASCII, and its length.
bool mayBeSection(const IniIndex& index, std::string_view name, std::wstring_view Section)
{
    if (!Section.empty() && !name.empty()) {
        const auto byte = static_cast<unsigned char>(name.front());
        const wchar_t c = static_cast<wchar_t>(byte);
        if (byte < 0x80 && c != Section[0] && index.upper(c) != index.upper(Section[0]))
            return false;
    }
    return canHoldCharacters(name.data(), name.data() + name.size(), Section.size());
}

// The place among the section breaks of the first line that is the header
// of Section, or NoPlace. All lines count: the caller keeps to its first
// lines.
std::size_t findHeader(IniIndex& index, const IniState& ini, std::wstring_view Section)
{
    if (const std::size_t* found = index.headerFound(Section))
        return *found;
    const std::vector<IniIndex::SectionBreak>& breaks = index.sectionBreaks();
    const char* const text = ini.IniText.data();
    std::size_t place = IniIndex::NoPlace;
    for (std::size_t at = 0; at < breaks.size() && place == IniIndex::NoPlace; ++at) {
        const char* const begin = text + breaks[at].begin;
        const char* const end = text + ini.IniLineEnds[breaks[at].line];
        // Most lines are ruled out by the name's first character or length
        // before their last byte is read.
        if (end - begin < 2 || !mayBeSection(index, std::string_view(begin + 1, end - 1), Section))
            continue;
        const std::optional<std::string_view> name =
            ini_line::sectionOf(std::string_view(begin, static_cast<std::size_t>(end - begin)));
        if (!name)
            continue;
        LineMatcher matcher(index, name->data(), name->data() + name->size());
        if (matcher.match(Section) && matcher.atEnd())
            place = at;
    }
    index.noteHeader(Section, place);
    return place;
}

} // namespace

std::optional<std::string_view> findIniValue(IniState& ini, std::wstring_view Section, std::wstring_view Entry)
{
    const auto count =
        std::min<std::size_t>(static_cast<std::size_t>(std::max<int>(ini.IniLineCount, 0)), ini.IniLineEnds.size());
    if (count == 0)
        return std::nullopt;
    IniIndex& index = ini.IniLookupIndex;
    index.update(ini.IniLineEnds.size());
    const char* const text = ini.IniText.data();

    const std::size_t header = findHeader(index, ini, Section);
    const std::vector<IniIndex::SectionBreak>& breaks = index.sectionBreaks();
    if (header == IniIndex::NoPlace || breaks[header].line >= count)
        return std::nullopt;
    // The section ends before the next line that begins with "[".
    const std::size_t first = breaks[header].line + 1;
    const std::size_t end = header + 1 < breaks.size() ? std::min(breaks[header + 1].line, count) : count;
    std::string_view value;
    const auto isEntry = [&](std::size_t number) {
        const IniIndex::Line line = IniIndex::lineAt(ini.IniText, ini.IniLineEnds, number);
        LineMatcher matcher(index, text + line.begin, text + line.end);
        if (!matcher.match(Entry))
            return false;
        const std::optional<std::string_view> rest = ini_line::valueAfterName(matcher.rest());
        if (!rest)
            return false;
        value = *rest;
        return true;
    };
    // A line's hash covers the name before its first "=", so it tells
    // nothing about a name that holds "=" itself: then every line of the
    // section is compared.
    const std::optional<std::uint64_t> key = index.entryKey(Entry);
    if (!key) {
        for (std::size_t number = first; number < end; ++number)
            if (isEntry(number))
                return value;
        return std::nullopt;
    }
    index.keySection(ini.IniText, ini.IniLineEnds, header);
    for (std::size_t number = index.firstWithKey(header, *key); number != IniIndex::NoLine && number < end;
         number = index.nextWithKey(number, *key))
        if (isEntry(number))
            return value;
    return std::nullopt;
}

bool isTrueWord(const IniState& ini, std::string_view value)
{
    constexpr std::wstring_view word = L"TRUE"sv;
    const IniIndex& index = ini.IniLookupIndex;
    const auto sameLetter = [&](wchar_t c, wchar_t w) { return c == w || index.upper(c) == index.upper(w); };
    // Every character takes a byte at least, and a byte below 128 is a
    // character by itself: so only four bytes below 128 can be the word, or
    // more bytes with one of 128 or above among them.
    if (value.size() < word.size())
        return false;
    // Where only "a" to "z" change in upper case, a letter of the word
    // matches in either case, so four ASCII bytes are compared at once with
    // the case bit cleared: a byte matches exactly when it is that letter in
    // upper or lower case.
    if (value.size() == word.size() && index.plainAsciiUpper()) {
        std::uint32_t bytes;
        std::memcpy(&bytes, value.data(), sizeof bytes);
        if ((bytes & 0x80808080U) == 0) {
            std::uint32_t upperWord;
            std::memcpy(&upperWord, "TRUE", sizeof upperWord);
            return (bytes & ~0x20202020U) == upperWord;
        }
    }
    const bool ascii =
        std::all_of(value.begin(), value.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    if (ascii)
        return value.size() == word.size() &&
               std::equal(value.begin(), value.end(), word.begin(),
                          [&](char byte, wchar_t w) { return sameLetter(static_cast<wchar_t>(byte), w); });
    const std::wstring characters = decodeCodePage(value);
    return characters.size() == word.size() &&
           std::equal(characters.begin(), characters.end(), word.begin(), sameLetter);
}

} // namespace quorant
