#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quorant {

// What lets a lookup pass over the lines that cannot match without changing
// which line it finds. It keeps which lines begin with "[" (noted while the
// file is split into lines) and for the entry lines of a section a hash of
// the characters before their first "=", in upper case, in a table by hash.
// A lookup compares only the lines whose hash agrees, in line order,
// character by character as before, so a collision costs time but never
// changes an answer. Headers are not hashed: a header is looked for at most
// once per section name and load, and most lines are ruled out there by
// their first character or their length alone.
//
// Decoding and upper case follow the C library's locale, so the table is
// made at the first lookup after a load and made again when the locale has
// changed since; the hashes of a section's lines only when a lookup first
// searches that section.
class IniIndex {
public:
    struct Line {
        std::size_t begin;
        std::size_t end; // before the terminator
    };
    // Line n (from 0) of the text whose lines end where lineEnds say.
    static Line lineAt(std::string_view text, const std::vector<std::size_t>& lineEnds, std::size_t n) noexcept;

    // A line that begins with "[": its number (from 0) and where it begins.
    struct SectionBreak {
        std::size_t line;
        std::size_t begin;
    };

    static constexpr std::size_t NoLine = static_cast<std::size_t>(-1);

    // A new file is being split into lines: forget the old one's.
    void clear() noexcept
    {
        made_ = false;
        breaks_.clear();
    }
    // While splitting: line n (from 0), beginning at this offset, begins
    // with "[".
    void noteSectionBreak(std::size_t n, std::size_t begin) { breaks_.push_back({n, begin}); }
    // Readies the table for a file of this many lines unless it is up to
    // date (same load, same locale).
    void update(std::size_t lineCount);

    // The lines that begin with "[", which end the section before them, in
    // order.
    const std::vector<SectionBreak>& sectionBreaks() const noexcept { return breaks_; }

    // Hashes the lines after the break at this place of sectionBreaks up to
    // the next break, unless that was done since the table was made.
    void keySection(std::string_view text, const std::vector<std::size_t>& lineEnds, std::size_t place)
    {
        if (!tables_[place].made)
            makeSectionTable(text, lineEnds, place);
    }
    // The first line of that keyed section whose hash is key, and the next
    // such line after line; NoLine when there is none. In line order.
    std::size_t firstWithKey(std::size_t place, std::uint64_t key) const noexcept;
    std::size_t nextWithKey(std::size_t line, std::uint64_t key) const noexcept;

    // The place in sectionBreaks of the header a lookup found for this
    // section name, if a lookup since the table was made looked for it;
    // NoPlace inside: there is none.
    static constexpr std::size_t NoPlace = static_cast<std::size_t>(-1);
    const std::size_t* headerFound(std::wstring_view section) const;
    void noteHeader(std::wstring_view section, std::size_t place);

    // The locale's upper case of c, as the table was made under.
    wchar_t upper(wchar_t c) const
    {
        // wchar_t is signed on amd64 and unsigned on arm64: seen unsigned,
        // a negative one lies past the table as well.
        const auto code = static_cast<std::make_unsigned_t<wchar_t>>(c);
        return code < asciiUpper_.size() ? asciiUpper_[code] : upperOf(c);
    }

    // Whether only "a" to "z" change in upper case, to "A" to "Z", among
    // the characters below 128.
    bool plainAsciiUpper() const noexcept { return plainAsciiUpper_; }

    // The hash that entry lines are looked up by; nullopt when a character
    // of the name can stand for the "=" that ends a name, which the hash of
    // a line does not cover.
    std::optional<std::uint64_t> entryKey(std::wstring_view entry) const;

private:
    static wchar_t upperOf(wchar_t c);
    void makeSectionTable(std::string_view text, const std::vector<std::size_t>& lineEnds, std::size_t place);
    std::uint64_t lineKey(const char* position, const char* end) const;

    struct FoundHeader {
        std::wstring section;
        std::size_t place;
    };
    // Where a keyed section's buckets lie in buckets_; mask + 1 of them.
    struct SectionTable {
        std::size_t offset = 0;
        std::uint64_t mask = 0;
        bool made = false;
    };

    std::size_t bucketOf(const SectionTable& table, std::uint64_t key) const noexcept;
    // Whether name is that of locale_.
    bool isLocale(const char* name) const noexcept;

    std::vector<std::uint64_t> lineKeys_;
    // Line numbers in the tables below; a file has at most a few thousand
    // lines.
    using LineNumber = std::uint32_t;
    static constexpr LineNumber NoNumber = static_cast<LineNumber>(-1);
    // Per line of a keyed section: the next line after it in the same
    // bucket, or NoNumber.
    std::vector<LineNumber> nextInBucket_;
    // The first line of each bucket of each keyed section, or NoNumber.
    std::vector<LineNumber> buckets_;
    std::vector<SectionBreak> breaks_;
    std::vector<SectionTable> tables_; // per break
    // The footer set-up asks for two sections in turn, ten times each. The
    // slots keep their strings' storage from load to load; the oldest is
    // written over.
    std::array<FoundHeader, 4> foundHeaders_;
    std::size_t foundCount_ = 0;
    std::size_t nextFound_ = 0;
    bool made_ = false;
    // The locale's upper case of the characters below 128, which make up
    // nearly every line; asked again only when the locale changes.
    std::array<wchar_t, 128> asciiUpper_{};
    // Only "a" to "z" change, to "A" to "Z", as in every locale but a few:
    // then eight ASCII bytes of a name are hashed at once.
    bool plainAsciiUpper_ = true;
    std::string locale_; // the LC_CTYPE locale of asciiUpper_ and the table
};

} // namespace quorant
