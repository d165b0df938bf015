#include "ini/ini_index.h"

#include "host/text.h"
#include "ini/byte_search.h"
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
    // Most names are ASCII and short: where the first eight bytes are ASCII
    // up to an "=", only those are hashed, without a test per byte.
    if (!header && onlyEqualsEndsName_ && end - position >= 8) {
        const std::uint64_t word = bytes8::load(position);
        const std::uint64_t equals = bytes8::equalTo(word, '=');
        if (equals != 0) {
            const int length = bytes8::firstMarked(equals);
            if ((bytes8::nonAscii(word) & bytes8::before(length)) == 0) {
                for (int i = 0; i < length; ++i)
                    hash = mix(hash, asciiUpper_[static_cast<unsigned char>(position[i])]);
                return hash;
            }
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
        if (c == L'=' && !header)
            break;
        hash = mix(hash, c);
    }
    return hash;
}

IniIndex::Line IniIndex::lineAt(std::string_view text, const std::vector<std::size_t>& lineEnds, std::size_t n) noexcept
{
    return {n == 0 ? 0 : afterTerminator(text, lineEnds[n - 1]), lineEnds[n]};
}

void IniIndex::update(std::string_view text, const std::vector<std::size_t>& lineEnds)
{
    const char* const locale = std::setlocale(LC_CTYPE, nullptr);
    const bool sameLocale = locale && locale_ == locale;
    if (made_ && sameLocale)
        return;
    if (!sameLocale) {
        onlyEqualsEndsName_ = true;
        for (std::size_t c = 0; c < asciiUpper_.size(); ++c) {
            asciiUpper_[c] = upperOf(static_cast<wchar_t>(c));
            if ((asciiUpper_[c] == L'=') != (c == '='))
                onlyEqualsEndsName_ = false;
        }
        locale_ = locale ? locale : "";
    }
    breakKeys_.clear();
    for (const std::size_t n : breakLines_) {
        const Line line = lineAt(text, lineEnds, n);
        breakKeys_.push_back(lineKey(text.data() + line.begin, text.data() + line.end));
    }
    lineKeys_.resize(lineEnds.size());
    sectionKeyed_.assign(breakLines_.size(), false);
    foundHeaders_.clear();
    made_ = true;
}

const std::uint64_t* IniIndex::sectionKeys(std::string_view text, const std::vector<std::size_t>& lineEnds,
                                           std::size_t place)
{
    const std::size_t first = breakLines_[place] + 1;
    if (!sectionKeyed_[place]) {
        const std::size_t end = place + 1 < breakLines_.size() ? breakLines_[place + 1] : lineEnds.size();
        std::size_t begin = afterTerminator(text, lineEnds[first - 1]);
        for (std::size_t number = first; number < end; ++number) {
            lineKeys_[number] = lineKey(text.data() + begin, text.data() + lineEnds[number]);
            begin = afterTerminator(text, lineEnds[number]);
        }
        sectionKeyed_[place] = true;
    }
    return lineKeys_.data() + first;
}

const std::optional<std::size_t>* IniIndex::headerFound(std::wstring_view section) const
{
    for (const FoundHeader& found : foundHeaders_)
        if (found.section == section)
            return &found.place;
    return nullptr;
}

void IniIndex::noteHeader(std::wstring_view section, std::optional<std::size_t> place)
{
    constexpr std::size_t Kept = 4;
    if (foundHeaders_.size() == Kept)
        foundHeaders_.erase(foundHeaders_.begin());
    foundHeaders_.push_back({std::wstring(section), place});
}

} // namespace quorant
