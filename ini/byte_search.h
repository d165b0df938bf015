#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace quorant {

// Searches of bytes eight at a time, in plain C++: a word of eight bytes is
// loaded at once and every byte of it compared in one go.
namespace bytes8 {

inline constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
inline constexpr std::uint64_t Ones = 0x0101010101010101ULL;

inline std::uint64_t load(const char* position) noexcept
{
    std::uint64_t word;
    std::memcpy(&word, position, sizeof word);
    return word;
}

// 0x80 in the place of each byte of the word that equals wanted, else 0.
constexpr std::uint64_t equalTo(std::uint64_t word, unsigned char wanted) noexcept
{
    const std::uint64_t x = word ^ (Ones * wanted);
    return ~(((x & Low7) + Low7) | x | Low7);
}

// Not 0 when a byte of the word is below n (n at most 128); which bytes it
// marks tells nothing exact, as a borrow may mark the bytes above one that
// is below n.
constexpr std::uint64_t anyBelow(std::uint64_t word, unsigned char n) noexcept
{
    return (word - Ones * n) & ~word & ~Low7;
}

// 0x80 in the place of each byte of 128 and above.
constexpr std::uint64_t nonAscii(std::uint64_t word) noexcept { return word & ~Low7; }

// The place in memory order (0 to 7) of the first byte marked by one of the
// above; marks must not be 0.
constexpr int firstMarked(std::uint64_t marks) noexcept
{
    if constexpr (std::endian::native == std::endian::little)
        return std::countr_zero(marks) / 8;
    else
        return std::countl_zero(marks) / 8;
}

// Marks of the bytes before place n (0 to 8) in memory order.
constexpr std::uint64_t before(int n) noexcept
{
    if (n == 0)
        return 0;
    const std::uint64_t all = n == 8 ? ~0ULL : (1ULL << (8 * n)) - 1;
    if constexpr (std::endian::native == std::endian::little)
        return all;
    else
        return n == 8 ? all : ~(~0ULL >> (8 * n));
}

// The characters of a word in the order they stand in memory, the first in
// the highest byte.
inline std::uint64_t firstHighest(std::uint64_t word) noexcept
{
    if constexpr (std::endian::native == std::endian::little)
        return __builtin_bswap64(word);
    else
        return word;
}

// The word with "a" to "z" made "A" to "Z"; every byte must be below 128,
// so that no sum carries into the next byte.
constexpr std::uint64_t asciiUpper(std::uint64_t word) noexcept
{
    const std::uint64_t lower = (word + Ones * (0x80 - 'a')) & ~(word + Ones * (0x80 - 'z' - 1)) & ~Low7;
    return word - (lower >> 2);
}

} // namespace bytes8

} // namespace quorant
