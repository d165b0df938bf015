#include "ini/ini_index.h"

#include "host/text.h"
#include "ini/code_page.h"

#include <clocale>

namespace quorant {

namespace {

// A hash that costs a cycle or two a character: a collision only makes a
// lookup compare one more line.
constexpr std::uint64_t HashSeed = 0x9e3779b97f4a7c15ULL;

std::uint64_t mix(std::uint64_t hash, wchar_t c) noexcept
{
    return ((hash << 8) | (hash >> 56)) ^ static_cast<std::uint32_t>(c);
}

std::size_t afterTerminator(std::string_view text, std::size_t lineEnd) noexcept
{
    if (lineEnd == text.size())
        return lineEnd;
    return lineEnd + (text[lineEnd] == '\r' && lineEnd + 1 < text.size() && text[lineEnd + 1] == '\n' ? 2 : 1);
}

} // namespace

wchar_t IniIndex::upperOf(wchar_t c) { return upperCase(c); }

std::uint64_t IniIndex::headerKey(std::wstring_view section) const
{
    std::uint64_t hash = mix(HashSeed, upper(L'['));
    for (const wchar_t c : section)
        hash = mix(hash, upper(c));
    return mix(hash, upper(L']'));
}

std::uint64_t IniIndex::entryKey(std::wstring_view entry) const
{
    std::uint64_t hash = HashSeed;
    for (const wchar_t c : entry)
        hash = mix(hash, upper(c));
    return hash;
}

std::uint64_t IniIndex::lineKey(const char* position, const char* end) const
{
    const bool header = position != end && *position == '[';
    std::uint64_t hash = HashSeed;
    while (position != end) {
        const auto byte = static_cast<unsigned char>(*position);
        wchar_t c;
        if (byte < asciiUpper_.size()) {
            c = asciiUpper_[byte];
            ++position;
        } else {
            c = upperOf(nextNonAsciiCharacter(position, end));
        }
        if (c == L'=' && !header)
            break;
        hash = mix(hash, c);
    }
    return hash;
}

void IniIndex::update(std::string_view text, const std::vector<std::size_t>& lineEnds)
{
    const char* const locale = std::setlocale(LC_CTYPE, nullptr);
    const bool sameLocale = locale && locale_ == locale;
    if (made_ && sameLocale)
        return;
    if (!sameLocale) {
        for (std::size_t c = 0; c < asciiUpper_.size(); ++c)
            asciiUpper_[c] = upperOf(static_cast<wchar_t>(c));
        locale_ = locale ? locale : "";
    }
    lines_.clear();
    sectionBreaks_.clear();
    lines_.reserve(lineEnds.size());
    std::size_t begin = 0;
    for (const std::size_t end : lineEnds) {
        const std::uint64_t key = lineKey(text.data() + begin, text.data() + end);
        if (begin != end && text[begin] == '[')
            sectionBreaks_.push_back({lines_.size(), key});
        lines_.push_back({begin, end, key});
        begin = afterTerminator(text, end);
    }
    made_ = true;
}

} // namespace quorant
