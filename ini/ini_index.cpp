#include "ini/ini_index.h"

#include "host/text.h"
#include "ini/byte_search.h"
#include "ini/code_page.h"
#include "ini/ini_state.h"

#include <algorithm>
#include <bit>
#include <clocale>

namespace quorant {

namespace {

// A hash that costs a cycle or two a character: a collision only makes a
// lookup compare one more line.
constexpr std::uint64_t HashSeed = 0x9e3779b97f4a7c15ULL;
// Spreads hashes over buckets (Fibonacci hashing).
constexpr std::uint64_t BucketMultiplier = 0x9e3779b97f4a7c15ULL;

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

std::optional<std::uint64_t> IniIndex::entryKey(std::wstring_view entry) const
{
    const wchar_t equalsUpper = upper(L'=');
    std::uint64_t hash = HashSeed;
    for (const wchar_t c : entry) {
        const wchar_t u = upper(c);
        if (c == L'=' || u == equalsUpper)
            return std::nullopt;
        hash = mix(hash, u);
    }
    return hash;
}

inline std::uint64_t IniIndex::lineKey(const char* position, const char* end) const
{
    std::uint64_t hash = HashSeed;
    // Eight ASCII bytes at a time, without a test per byte. Eight steps of
    // mix move each character by whole rounds, so a word of eight characters
    // changes the hash by the word itself, its first character in the
    // highest byte; a last part of n characters by the hash turned n places.
    if (plainAsciiUpper_) {
        for (; end - position >= 8; position += 8) {
            const std::uint64_t word = bytes8::load(position);
            const std::uint64_t equals = bytes8::equalTo(word, '=');
            const int length = equals != 0 ? bytes8::firstMarked(equals) : 8;
            const std::uint64_t name = word & bytes8::before(length);
            if (bytes8::nonAscii(name) != 0)
                break; // from here character by character
            const std::uint64_t characters = bytes8::firstHighest(bytes8::asciiUpper(name));
            if (length == 8) {
                hash ^= characters;
                continue;
            }
            if (length == 0)
                return hash;
            return std::rotl(hash, 8 * length) ^ (characters >> (64 - 8 * length));
        }
    }
    while (position != end) {
        const auto byte = static_cast<unsigned char>(*position);
        wchar_t c;
        if (byte < asciiUpper_.size()) {
            c = asciiUpper_[byte];
            ++position;
        } else {
            c = upperOf(nextNonAsciiCharacter(position, end));
        }
        if (c == L'=')
            break;
        hash = mix(hash, c);
    }
    return hash;
}

IniIndex::Line IniIndex::lineAt(std::string_view text, const std::vector<std::size_t>& lineEnds, std::size_t n) noexcept
{
    return {n == 0 ? 0 : afterTerminator(text, lineEnds[n - 1]), lineEnds[n]};
}

// Asked at every lookup: a loop that stops at the first difference costs
// less than a call of the C library.
bool IniIndex::isLocale(const char* name) const noexcept
{
    for (const char c : locale_)
        if (*name++ != c)
            return false;
    return *name == '\0';
}

void IniIndex::update(std::size_t lineCount)
{
    const char* const locale = std::setlocale(LC_CTYPE, nullptr);
    const bool sameLocale = locale && isLocale(locale);
    if (made_ && sameLocale)
        return;
    if (!sameLocale) {
        plainAsciiUpper_ = true;
        for (std::size_t c = 0; c < asciiUpper_.size(); ++c) {
            asciiUpper_[c] = upperOf(static_cast<wchar_t>(c));
            const std::size_t plain = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
            if (asciiUpper_[c] != static_cast<wchar_t>(plain))
                plainAsciiUpper_ = false;
        }
        locale_ = locale ? locale : "";
    }
    lineKeys_.resize(lineCount);
    nextInBucket_.resize(lineCount);
    buckets_.clear();
    tables_.assign(breaks_.size(), SectionTable{});
    foundCount_ = 0;
    nextFound_ = 0;
    made_ = true;
}

std::size_t IniIndex::bucketOf(const SectionTable& table, std::uint64_t key) const noexcept
{
    // The hash's low bits tell little apart for names that differ only in
    // their last characters: mixed once more.
    return table.offset + static_cast<std::size_t>(((key * BucketMultiplier) >> 32) & table.mask);
}

void IniIndex::makeSectionTable(std::string_view text, const std::vector<std::size_t>& lineEnds, std::size_t place)
{
    static_assert(IniState::Capacity < NoNumber);
    SectionTable& table = tables_[place];
    const std::size_t first = breaks_[place].line + 1;
    const std::size_t end = place + 1 < breaks_.size() ? breaks_[place + 1].line : lineEnds.size();
    std::size_t bucketCount = 1;
    while (bucketCount < end - first)
        bucketCount *= 2;
    table.offset = buckets_.size();
    table.mask = bucketCount - 1;
    buckets_.resize(buckets_.size() + bucketCount, NoNumber);
    std::uint64_t* const keys = lineKeys_.data();
    std::size_t begin = first < end ? lineAt(text, lineEnds, first).begin : 0;
    for (std::size_t number = first; number < end; ++number) {
        keys[number] = lineKey(text.data() + begin, text.data() + lineEnds[number]);
        begin = afterTerminator(text, lineEnds[number]);
    }
    // From the last line up, so that each bucket lists its lines in order;
    // apart from the hashing, so that the loads of the buckets overlap.
    LineNumber* const buckets = buckets_.data();
    LineNumber* const next = nextInBucket_.data();
    const SectionTable shape = table;
    for (std::size_t number = end; number-- > first;) {
        LineNumber& head = buckets[bucketOf(shape, keys[number])];
        next[number] = head;
        head = static_cast<LineNumber>(number);
    }
    table.made = true;
}

std::size_t IniIndex::firstWithKey(std::size_t place, std::uint64_t key) const noexcept
{
    LineNumber line = buckets_[bucketOf(tables_[place], key)];
    while (line != NoNumber && lineKeys_[line] != key)
        line = nextInBucket_[line];
    return line == NoNumber ? NoLine : line;
}

std::size_t IniIndex::nextWithKey(std::size_t line, std::uint64_t key) const noexcept
{
    LineNumber next = nextInBucket_[line];
    while (next != NoNumber && lineKeys_[next] != key)
        next = nextInBucket_[next];
    return next == NoNumber ? NoLine : next;
}

const std::size_t* IniIndex::headerFound(std::wstring_view section) const
{
    // Compared in place: names are short, a call of the C library would
    // cost more than the loop.
    const auto sameName = [&](const std::wstring& name) {
        if (name.size() != section.size())
            return false;
        for (std::size_t i = 0; i < name.size(); ++i)
            if (name[i] != section[i])
                return false;
        return true;
    };
    for (std::size_t at = 0; at < foundCount_; ++at)
        if (sameName(foundHeaders_[at].section))
            return &foundHeaders_[at].place;
    return nullptr;
}

void IniIndex::noteHeader(std::wstring_view section, std::size_t place)
{
    FoundHeader& slot = foundHeaders_[nextFound_];
    slot.section.assign(section);
    slot.place = place;
    nextFound_ = (nextFound_ + 1) % foundHeaders_.size();
    foundCount_ = std::min(foundCount_ + 1, foundHeaders_.size());
}

} // namespace quorant
