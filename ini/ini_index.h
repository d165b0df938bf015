#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorant {

// What lets a lookup pass over the lines that cannot match without changing
// which line it finds. It keeps which lines begin with "[" (noted while the
// file is split into lines) and for lines a hash of what a lookup compares
// there, in upper case: of a line that begins with "[" the whole line, of
// any other the characters before its first "=". A lookup compares only the
// lines whose hash agrees, character by character as before, so a collision
// costs time but never changes an answer.
//
// Decoding and upper case follow the C library's locale, so the hashes are
// made at the first lookup after a load and made again when the locale has
// changed since; those of a section's lines only when a lookup first
// searches that section.
class IniIndex {
public:
    struct Line {
        std::size_t begin;
        std::size_t end; // before the terminator
    };
    // Line n (from 0) of the text whose lines end where lineEnds say.
    static Line lineAt(std::string_view text, const std::vector<std::size_t>& lineEnds, std::size_t n) noexcept;

    // A new file is being split into lines: forget the old one's.
    void clear() noexcept
    {
        made_ = false;
        breakLines_.clear();
    }
    // While splitting: line n (from 0) begins with "[".
    void noteSectionBreak(std::size_t n) { breakLines_.push_back(n); }
    // Makes the hashes for these lines unless they are up to date.
    void update(std::string_view text, const std::vector<std::size_t>& lineEnds);

    // The lines that begin with "[", which end the section before them, in
    // order: their numbers (from 0) and their hashes.
    const std::vector<std::size_t>& breakLines() const noexcept { return breakLines_; }
    const std::vector<std::uint64_t>& breakKeys() const noexcept { return breakKeys_; }
    // The hashes of the lines after the break at this place of breakLines
    // up to the next break, made the first time they are asked for; place n
    // of the result is line breakLines()[place] + 1 + n.
    const std::uint64_t* sectionKeys(std::string_view text, const std::vector<std::size_t>& lineEnds,
                                     std::size_t place);

    // The place in breakLines of the header a lookup found for this section
    // name, if a lookup since the table was made looked for it; nullopt
    // inside: there is none.
    const std::optional<std::size_t>* headerFound(std::wstring_view section) const;
    void noteHeader(std::wstring_view section, std::optional<std::size_t> place);

    // The locale's upper case of c, as the table was made under.
    wchar_t upper(wchar_t c) const
    {
        return c >= 0 && c < static_cast<wchar_t>(asciiUpper_.size()) ? asciiUpper_[static_cast<std::size_t>(c)]
                                                                      : upperOf(c);
    }

    // The hashes that lines are looked up by: of "[" + section + "]" and of
    // an entry name.
    std::uint64_t headerKey(std::wstring_view section) const;
    std::uint64_t entryKey(std::wstring_view entry) const;

private:
    static wchar_t upperOf(wchar_t c);
    std::uint64_t lineKey(const char* position, const char* end) const;

    struct FoundHeader {
        std::wstring section;
        std::optional<std::size_t> place;
    };

    std::vector<std::uint64_t> lineKeys_;
    std::vector<std::size_t> breakLines_;
    std::vector<std::uint64_t> breakKeys_;
    std::vector<bool> sectionKeyed_; // per break
    // The footer set-up asks for two sections in turn, ten times each.
    std::vector<FoundHeader> foundHeaders_;
    bool made_ = false;
    // The locale's upper case of the characters below 128, which make up
    // nearly every line; asked again only when the locale changes.
    std::array<wchar_t, 128> asciiUpper_{};
    bool onlyEqualsEndsName_ = true; // "=" is itself in upper case, and no other character below 128 is
    std::string locale_;             // the LC_CTYPE locale of asciiUpper_ and the table
};

} // namespace quorant
