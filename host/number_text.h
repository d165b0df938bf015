#pragma once

#include <string>
#include <string_view>

namespace quorant {

// Reading a number from text and writing one as text, with the platform's
// forms in fixed conventions: decimal point, no grouping, no currency, so
// the same text gives the same number whatever the process locale.

struct ParsedNumber {
    enum class Kind { Number, NotNumeric, Overflow };
    Kind kind = Kind::NotNumeric;
    double value = 0;
};

// Blanks (space, tab, CR, LF, form feed, vertical tab, no-break space) may
// stand before and after the number and between a sign and the digits. The
// number is digits with at most one decimal point and an optional exponent
// ("1.5e-3"), or "&H" hexadecimal or "&O" octal digits. Negative is a sign
// in front, a sign behind ("5-") or parentheses ("(5)"). Hexadecimal and
// octal values wrap to 16 bits up to &HFFFF and to 32 bits up to
// &HFFFFFFFF. A magnitude beyond the range of a double is Overflow; a tiny
// one is 0. Words such as "inf" or "nan" are not numbers.
ParsedNumber parseNumber(std::wstring_view text);

// The platform's text of a number with that many significant digits (15
// for a double, 7 for a single): halves rounded away from zero, trailing
// zeros dropped. An exponent ("1E+15", "5.6789E-12", "1.42857142857143E-02")
// only when the number reaches 10 to the digit count, or when its digits
// would need more places after the point than the digit count.
std::wstring numberText(double value, int significantDigits);

} // namespace quorant
