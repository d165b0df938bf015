/*
 * Reads a number from text and writes a number as text. parseNumber() handles blanks, signs and
 * parentheses and leaves the unsigned part to scanRadix() or scanDecimal(), which move one shared
 * Scanner forward. Results carry a kind besides the value, and the value counts only when the kind
 * is Number. numberText() goes the other way, rounding the exact decimal digits itself before it
 * picks a plain or an exponent form.
 */
#include "host/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace quorant {

namespace {

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\f' || c == L'\v' || c == L'\u00A0';
}

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

int hexValue(wchar_t c)
{
    if (isDigit(c))
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

class Scanner {
public:
    explicit Scanner(std::wstring_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    // The NUL at the end is no digit in any radix, so the digit loops stop there without a test of
    // their own.
    wchar_t peek() const { return atEnd() ? L'\0' : text_[at_]; }
    bool take(wchar_t c)
    {
        if (atEnd() || text_[at_] != c)
            return false;
        ++at_;
        return true;
    }
    bool takeEither(wchar_t a, wchar_t b) { return take(a) || take(b); }
    void skipBlanks()
    {
        while (!atEnd() && isBlank(text_[at_]))
            ++at_;
    }
    // Has no end check: call it only after peek() has shown a character.
    wchar_t next() { return text_[at_++]; }

private:
    std::wstring_view text_;
    std::size_t at_ = 0;
};

ParsedNumber number(double value) { return {ParsedNumber::Kind::Number, value}; }
constexpr ParsedNumber NotNumeric{ParsedNumber::Kind::NotNumeric, 0};
constexpr ParsedNumber Overflow{ParsedNumber::Kind::Overflow, 0};

// "&H" or "&O" digits; the "&" is already taken. Values up to 16 bits read
// as a signed 16-bit number, up to 32 bits as a signed 32-bit one.
ParsedNumber scanRadix(Scanner& in)
{
    int radix = 0;
    if (in.takeEither(L'H', L'h'))
        radix = 16;
    else if (in.takeEither(L'O', L'o'))
        radix = 8;
    else
        return NotNumeric;
    std::uint64_t value = 0;
    bool any = false;
    bool tooLarge = false;
    for (;;) {
        const int digit = hexValue(in.peek());
        if (digit < 0 || digit >= radix)
            break;
        in.next();
        any = true;
        value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
        // The flag stays set once the value has passed 32 bits, because on a long run of digits
        // value itself may wrap round to something small.
        tooLarge = tooLarge || value > 0xFFFFFFFFu;
    }
    if (!any)
        return NotNumeric;
    if (tooLarge)
        return Overflow;
    // &HFFFF gives -1 and &H8000 gives -32768, but &H10000 gives 65536; &HFFFFFFFF is -1 again.
    if (value <= 0xFFFF)
        return number(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
    return number(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
}

// Digits, decimal point and exponent, handed to from_chars once the form is
// known to be plain decimal (from_chars alone would take "inf" and "nan").
ParsedNumber scanDecimal(Scanner& in)
{
    std::string ascii;
    // Counts 3 for "123", 0 for "0.5" and -1 for "0.05"; needed only to tell overflow from
    // underflow.
    long long order = 0; // decimal exponent of the first significant digit, before the exponent part
    bool significant = false;
    bool any = false;
    while (isDigit(in.peek())) {
        const wchar_t c = in.next();
        ascii += static_cast<char>(c);
        any = true;
        significant = significant || c != L'0';
        if (significant)
            ++order;
    }
    if (in.take(L'.')) {
        ascii += '.';
        while (isDigit(in.peek())) {
            const wchar_t c = in.next();
            ascii += static_cast<char>(c);
            any = true;
            if (!significant && c == L'0')
                --order;
            significant = significant || c != L'0';
        }
    }
    if (!any)
        return NotNumeric;
    long long exponent = 0;
    if (in.takeEither(L'e', L'E')) {
        ascii += 'e';
        bool negative = false;
        if (in.take(L'-')) {
            negative = true;
            ascii += '-';
        } else {
            in.take(L'+');
        }
        if (!isDigit(in.peek()))
            return NotNumeric;
        while (isDigit(in.peek())) {
            const wchar_t c = in.next();
            ascii += static_cast<char>(c);
            // The cap keeps exponent from overflowing; ascii still receives every digit, so the
            // conversion is not affected.
            if (exponent < 1000000)
                exponent = exponent * 10 + (c - L'0');
        }
        if (negative)
            exponent = -exponent;
    }
    // Zero digits give 0 whatever the exponent, so "0e999" is no overflow.
    if (!significant)
        return number(0);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // from_chars reports too large and too small alike. "1e400" has order 1, and 1 + 400 is above
    // 0: Overflow. "0.001e-400" has order -2, and the sum -402 reads as 0.
    if (ec == std::errc::result_out_of_range)
        return order + exponent > 0 ? Overflow : number(0);
    if (ec != std::errc() || ptr != ascii.data() + ascii.size())
        return NotNumeric;
    return number(value);
}

ParsedNumber scanUnsigned(Scanner& in) { return in.take(L'&') ? scanRadix(in) : scanDecimal(in); }

// The kind is kept, so Overflow and NotNumeric pass through unchanged.
ParsedNumber negated(ParsedNumber n)
{
    n.value = -n.value;
    return n;
}

} // namespace

ParsedNumber parseNumber(std::wstring_view text)
{
    Scanner in(text);
    in.skipBlanks();
    ParsedNumber result;
    // Parentheses negate: "(5)" is -5. No sign is accepted inside them, as scanUnsigned() takes
    // none.
    if (in.take(L'(')) {
        in.skipBlanks();
        result = negated(scanUnsigned(in));
        in.skipBlanks();
        if (!in.take(L')'))
            return NotNumeric;
    } else if (in.take(L'-')) {
        in.skipBlanks();
        result = negated(scanUnsigned(in));
    } else if (in.take(L'+')) {
        in.skipBlanks();
        result = scanUnsigned(in);
    } else {
        // Only a number without a leading sign may have a trailing one: "5-" is -5, while "-5-"
        // fails at the end check.
        result = scanUnsigned(in);
        in.skipBlanks();
        if (in.take(L'-'))
            result = negated(result);
        else
            in.take(L'+');
    }
    if (result.kind == ParsedNumber::Kind::NotNumeric)
        return NotNumeric;
    in.skipBlanks();
    // Leftover text wins over Overflow: "1e400x" is not numeric.
    if (!in.atEnd())
        return NotNumeric;
    return result;
}

std::wstring numberText(double value, int significantDigits)
{
    if (value == 0)
        return L"0";
    // These must leave before the split below, which relies on an 'e' in the text.
    if (!std::isfinite(value))
        return std::isnan(value) ? L"nan" : value < 0 ? L"-inf" : L"inf";

    // The exact decimal expansion (a double has at most 767 significant
    // digits), so that a half is seen as a half.
    std::array<char, 1100> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(value),
                                         std::chars_format::scientific, 800);
    if (ec != std::errc())
        return L"0";
    const std::string exact(buffer.data(), end);
    const std::size_t e = exact.find('e');
    int exponent = std::stoi(exact.substr(e + 1));
    std::string digits = exact.substr(0, 1) + exact.substr(2, e - 2);

    // significantDigits must lie between 1 and 800, since digits holds 801. The first dropped
    // digit decides alone, so halves go away from zero: 0.125 to two digits becomes 0.13.
    const bool roundUp = digits[static_cast<std::size_t>(significantDigits)] >= '5';
    digits.resize(static_cast<std::size_t>(significantDigits));
    if (roundUp) {
        std::size_t at = digits.size();
        while (at > 0 && digits[at - 1] == '9')
            digits[--at] = '0';
        // All nines carry into a new place: 9.99 to two digits turns "99" into "00", then "10"
        // with the exponent raised from 0 to 1.
        if (at == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[at - 1];
        }
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    // Without an exponent only while the digits fit in as many places
    // before or after the point as there are significant digits.
    const auto decimals = static_cast<int>(digits.size()) - 1 - exponent;
    std::string text = value < 0 ? "-" : "";
    // With 15 significant digits, 1e15 has exponent 15 and becomes "1E+15". 1e-15 needs 15
    // decimals and stays plain, but 1.5e-15 needs 16 and becomes "1.5E-15".
    if (exponent >= significantDigits || decimals > significantDigits) {
        text += digits[0];
        // Appended piece by piece: GCC 12 at -O3 takes "." + substr for an
        // overlapping copy (a false -Wrestrict).
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        const int magnitude = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10)
            text += '0';
        text += std::to_string(magnitude);
    } else if (exponent < 0) {
        // 0.05 has digits "5" and exponent -2, so one zero goes between the point and the digit.
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            // Puts back zeros stripped above: 1200 is "12" with exponent 3, so four places need
            // two zeros.
            text += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
        }
    }
    return std::wstring(text.begin(), text.end());
}

} // namespace quorant
