#include "ini/text_encoding.h"

#include <algorithm>
#include <array>

namespace quorant {

namespace {

// Enough text to tell; an INI line is short.
constexpr std::size_t Sample = 4096;

// The share of NULs at each place of a four-byte group.
std::array<std::size_t, 4> nulsByPlace(std::string_view bytes)
{
    std::array<std::size_t, 4> nuls{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0')
            ++nuls[i % 4];
    }
    return nuls;
}

} // namespace

std::optional<WideText> wideTextOf(std::string_view bytes)
{
    if (bytes.starts_with(std::string_view("\xFF\xFE\0\0", 4)))
        return WideText{WideEncoding::Utf32LittleEndian, true};
    if (bytes.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
        return WideText{WideEncoding::Utf32BigEndian, true};
    if (bytes.starts_with("\xFF\xFE"))
        return WideText{WideEncoding::Utf16LittleEndian, true};
    if (bytes.starts_with("\xFE\xFF"))
        return WideText{WideEncoding::Utf16BigEndian, true};
    // Without a mark: text in the Latin script has a NUL in every high
    // byte. Text in a code page or UTF-8 has none at all.
    const std::string_view sample = bytes.substr(0, Sample);
    if (sample.size() < 4)
        return std::nullopt;
    const std::array<std::size_t, 4> nuls = nulsByPlace(sample);
    const std::size_t groups = sample.size() / 4;
    const auto most = [groups](std::size_t count) { return count * 10 >= groups * 9; };
    const auto few = [groups](std::size_t count) { return count * 10 < groups; };
    if (most(nuls[1]) && most(nuls[2]) && most(nuls[3]) && few(nuls[0]))
        return WideText{WideEncoding::Utf32LittleEndian, false};
    if (most(nuls[0]) && most(nuls[1]) && most(nuls[2]) && few(nuls[3]))
        return WideText{WideEncoding::Utf32BigEndian, false};
    const std::size_t even = nuls[0] + nuls[2];
    const std::size_t odd = nuls[1] + nuls[3];
    const auto half = [groups](std::size_t count) { return count * 10 >= groups * 2 * 6; };
    if (half(odd) && even * 10 < odd)
        return WideText{WideEncoding::Utf16LittleEndian, false};
    if (half(even) && odd * 10 < even)
        return WideText{WideEncoding::Utf16BigEndian, false};
    return std::nullopt;
}

std::string wideTextName(const WideText& text)
{
    const bool utf16 =
        text.encoding == WideEncoding::Utf16LittleEndian || text.encoding == WideEncoding::Utf16BigEndian;
    const bool little =
        text.encoding == WideEncoding::Utf16LittleEndian || text.encoding == WideEncoding::Utf32LittleEndian;
    return std::string(utf16 ? "UTF-16" : "UTF-32") + (little ? " little-endian" : " big-endian") +
           (text.byteOrderMark ? " with" : " without") + " byte-order mark";
}

} // namespace quorant
