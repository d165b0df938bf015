#pragma once

#include <optional>
#include <string_view>

// How the reader takes a line of the INI file, in one home for the reader,
// which looks at the file's bytes, and for quorant-check, which reads the
// decoded text. The marks are ASCII, and a byte below 128 is that
// character in every code page the reader decodes, so both agree. Nothing
// is trimmed: blanks belong to the name or value they stand by.
namespace quorant::ini_line {

// A line that begins with this character ends the section before it,
// whether or not it is a header.
template <typename Char> constexpr bool endsSection(Char first) noexcept { return first == Char('['); }

// The section a header names: the whole line is "[" + name + "]".
template <typename Char>
constexpr std::optional<std::basic_string_view<Char>> sectionOf(std::basic_string_view<Char> line) noexcept
{
    if (line.size() < 2 || !endsSection(line.front()) || line.back() != Char(']'))
        return std::nullopt;
    return line.substr(1, line.size() - 2);
}

// What follows an entry's name on its line: the value, after an "=" right
// after the name; nullopt when none follows.
template <typename Char>
constexpr std::optional<std::basic_string_view<Char>> valueAfterName(std::basic_string_view<Char> rest) noexcept
{
    if (rest.empty() || rest.front() != Char('='))
        return std::nullopt;
    return rest.substr(1);
}

// An entry line as it reads without knowing the names looked for: the name
// before its first "=" and the value after it; nullopt without an "=".
template <typename Char> struct Entry {
    std::basic_string_view<Char> name;
    std::basic_string_view<Char> value;
};
template <typename Char> constexpr std::optional<Entry<Char>> entryOf(std::basic_string_view<Char> line) noexcept
{
    const std::size_t equals = line.find(Char('='));
    if (equals == std::basic_string_view<Char>::npos)
        return std::nullopt;
    return Entry<Char>{line.substr(0, equals), *valueAfterName(line.substr(equals))};
}

} // namespace quorant::ini_line
