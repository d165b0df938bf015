/*
 * Converts between wide strings and UTF-8, and upper-cases and compares wide text one character at
 * a time. Neither conversion reports an error: what cannot be encoded or decoded becomes U+FFFD
 * and the rest of the text is still converted. toUtf8 narrows the ASCII start directly and passes
 * only the remainder to appendUtf8.
 */
#include "host/text.h"

#include <cstdint>
#include <cstring>
#include <cwctype>

namespace quorant {

namespace {
constexpr char32_t Replacement = 0xFFFD;

// Each continuation byte carries six bits, the lead byte the rest: U+20AC becomes E2 82 AC.
// Surrogates have no UTF-8 form and are replaced, as is anything above U+10FFFF.
void appendUtf8(std::string& out, char32_t c)
{
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = Replacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
} // namespace

std::string toUtf8(std::wstring_view text)
{
    // Most texts are ASCII throughout: their ASCII start is narrowed eight
    // characters at a time, through a block of our own, so that no store
    // into the result has to wait for the loads of the text. The result is
    // made as long as the text at once; only a text with other characters
    // grows it further.
    const auto highBits = [](wchar_t c) { return static_cast<std::uint32_t>(c) & ~std::uint32_t{0x7F}; };
    std::string out(text.size(), '\0');
    std::size_t ascii = 0;
    for (; text.size() - ascii >= 8; ascii += 8) {
        std::uint32_t high = 0;
        char block[8];
        for (std::size_t k = 0; k < 8; ++k) {
            high |= highBits(text[ascii + k]);
            block[k] = static_cast<char>(text[ascii + k]);
        }
        // The block is dropped uncopied; the loop below narrows its characters again up to the
        // first one that is not ASCII.
        if (high != 0)
            break;
        std::memcpy(out.data() + ascii, block, sizeof block);
    }
    for (; ascii < text.size() && highBits(text[ascii]) == 0; ++ascii)
        out[ascii] = static_cast<char>(text[ascii]);
    if (ascii == text.size())
        return out;
    // Cuts off the unused zero characters, since appendUtf8 adds at the end. For "Tür" the result
    // shrinks from 3 to 1, then grows to 4 bytes.
    out.resize(ascii);
    for (const wchar_t c : text.substr(ascii))
        appendUtf8(out, static_cast<char32_t>(c));
    return out;
}

std::wstring fromUtf8(std::string_view bytes)
{
    std::wstring out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // Length 0 is a stray continuation byte or an impossible lead. The second test keeps the
        // reads below inside the text when a sequence is cut off at its end.
        if (length == 0 || i + length > bytes.size()) {
            out += static_cast<wchar_t>(Replacement);
            ++i;
            continue;
        }
        // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
        // for four.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (next & 0x3F);
        }
        // Smallest code point by sequence length, to refuse overlong forms: C0 80 decodes to 0,
        // below 0x80.
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (!valid || c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += static_cast<wchar_t>(Replacement);
            // Only the lead byte is skipped, so a good character after it survives: C3 41 gives
            // U+FFFD and then "A".
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += length;
    }
    return out;
}

wchar_t upperCase(wchar_t c) { return static_cast<wchar_t>(std::towupper(static_cast<std::wint_t>(c))); }

std::wstring upperCase(std::wstring_view text)
{
    std::wstring out(text);
    for (wchar_t& c : out)
        c = upperCase(c);
    return out;
}

bool equalsIgnoringCase(std::wstring_view a, std::wstring_view b)
{
    // Upper-casing works per character and never changes the length, so texts of different lengths
    // cannot match.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && upperCase(a[i]) != upperCase(b[i]))
            return false;
    return true;
}

} // namespace quorant
