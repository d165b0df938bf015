/*
 * Pins down how a Variant converts to 16-bit integers, text, booleans, doubles and floats, and
 * what a Failure carries. Most conversions are tables of input and expected outcome, an outcome
 * being either the value or the failure's number, so that good and failing input are compared in
 * the same way. One helper turns a thrown Failure into its number, another runs a whole table
 * through a conversion. In the tables 94 stands for null, 13 for text that cannot be read and 6
 * for a value out of range or not a number.
 */
#include "host/failure.h"
#include "host/variant.h"

#include <gtest/gtest.h>

#include <cmath>

#include <optional>
#include <string>
#include <variant>

namespace quorant {
namespace {

// Expected outcome of a conversion: a value, or the number of the failure.
template <typename T> using Outcome = std::variant<T, std::int32_t>;

// T cannot be deduced from the arguments, so callers name it. Only Failure is caught; another
// exception passes through and fails the test.
template <typename T, typename Convert> Outcome<T> convert(const Variant& v, Convert c)
{
    try {
        return c(v);
    } catch (const Failure& f) {
        return f.number();
    }
}

template <typename T> struct Case {
    const char* what;
    Variant value;
    Outcome<T> expected;
};

// Taking the array by reference lets the compiler find N, so a new row needs no other change.
// EXPECT lets the remaining rows run after a mismatch, and the row's text tells which one it was.
template <typename T, std::size_t N, typename Convert> void expectAll(const Case<T> (&cases)[N], Convert c)
{
    for (const auto& each : cases)
        EXPECT_EQ(convert<T>(each.value, c), each.expected) << each.what;
}

// Rounding comes before the range test: -32768.5 goes to the even neighbour -32768 and fits, while
// 32767.5 goes to 32768 and fails with 6. Numeric text follows the same rule, so "-3.5" gives -4
// and ".5" gives 0.
TEST(VariantTest, ToInt16FollowsThePlatformConversion)
{
    // Expected values are spelled std::int16_t{...} because a plain int literal matches the
    // failure alternative: 94 alone means failure 94, not the value 94. For text, one sign is
    // taken, before or after the digits or as parentheses: "5-" and "(5)" both give -5, while
    // "-5-" has two signs and fails with 13.
    const Case<std::int16_t> cases[] = {
        {"empty gives 0", Variant(), std::int16_t{0}},
        {"null fails", Variant::null(), 94},
        {"i2 as is", Variant::i2(-7), std::int16_t{-7}},
        {"i4 in range", Variant::i4(32767), std::int16_t{32767}},
        {"i4 above range", Variant::i4(32768), 6},
        {"i4 below range", Variant::i4(-32769), 6},
        {"fraction to nearest", Variant::r8(2.6), std::int16_t{3}},
        {"half to even, down", Variant::r8(2.5), std::int16_t{2}},
        {"half to even, up", Variant::r8(3.5), std::int16_t{4}},
        {"negative half to even", Variant::r8(-2.5), std::int16_t{-2}},
        {"half below the minimum rounds into range", Variant::r8(-32768.5), std::int16_t{-32768}},
        {"half above the maximum rounds out of range", Variant::r8(32767.5), 6},
        {"r4 fraction", Variant::r4(1023.75f), std::int16_t{1024}},
        {"numeric text", Variant::string(L"1024"), std::int16_t{1024}},
        {"numeric text with blanks and fraction", Variant::string(L" 12.5 "), std::int16_t{12}},
        {"numeric text with exponent", Variant::string(L"1e3"), std::int16_t{1000}},
        {"numeric text out of range", Variant::string(L"40000"), 6},
        {"text that is no number", Variant::string(L"twelve"), 13},
        {"empty text is no number", Variant::string(L""), 13},
        {"text with a trailing word", Variant::string(L"12 px"), 13},
        {"true is -1", Variant::boolean(true), std::int16_t{-1}},
        {"byte", Variant::byte(200), std::int16_t{200}},
        {"not a number", Variant::r8(std::nan("")), 6},
        // Text forms of the platform's number parsing.
        {"16-bit bounds as text", Variant::string(L"-32768"), std::int16_t{-32768}},
        {"just above the bound as text", Variant::string(L"32768"), 6},
        {"half to even from text", Variant::string(L"2.5"), std::int16_t{2}},
        {"text half to even, up", Variant::string(L"-3.5"), std::int16_t{-4}},
        {"blanks of every kind", Variant::string(L"\t\r\n\f\v\u00A0 12 \u00A0\n"), std::int16_t{12}},
        {"blanks between sign and digits", Variant::string(L"+ 0 "), std::int16_t{0}},
        {"minus then blanks", Variant::string(L"- 5"), std::int16_t{-5}},
        {"trailing minus", Variant::string(L"5-"), std::int16_t{-5}},
        {"trailing plus", Variant::string(L"5+"), std::int16_t{5}},
        {"parentheses are negative", Variant::string(L"(5)"), std::int16_t{-5}},
        {"parentheses with blanks", Variant::string(L"( 5 )"), std::int16_t{-5}},
        {"unclosed parenthesis", Variant::string(L"(5"), 13},
        {"two signs", Variant::string(L"-5-"), 13},
        {"sign alone", Variant::string(L"-"), 13},
        {"leading point", Variant::string(L".5"), std::int16_t{0}},
        {"trailing point", Variant::string(L"5."), std::int16_t{5}},
        {"point alone", Variant::string(L"."), 13},
        {"exponent with sign", Variant::string(L"1E+2"), std::int16_t{100}},
        {"exponent without digits", Variant::string(L"1e"), 13},
        {"blank inside the digits", Variant::string(L"1 2"), 13},
        {"hexadecimal", Variant::string(L"&H400"), std::int16_t{1024}},
        {"hexadecimal wraps at 16 bits", Variant::string(L"&HF800"), std::int16_t{-2048}},
        {"hexadecimal lower case", Variant::string(L"&hffff"), std::int16_t{-1}},
        {"hexadecimal beyond 16 bits", Variant::string(L"&H10000"), 6},
        {"hexadecimal negated", Variant::string(L"-&H10"), std::int16_t{-16}},
        {"octal", Variant::string(L"&O17"), std::int16_t{15}},
        {"octal wraps at 16 bits", Variant::string(L"&O177777"), std::int16_t{-1}},
        {"octal takes no 8", Variant::string(L"&O8"), 13},
        {"ampersand without digits", Variant::string(L"&H"), 13},
        {"unknown radix", Variant::string(L"&B101"), 13},
        // Number words are no numbers.
        {"nan", Variant::string(L"nan"), 13},
        {"NaN", Variant::string(L"NaN"), 13},
        {"inf", Variant::string(L"inf"), 13},
        {"Infinity with sign", Variant::string(L"-Infinity"), 13},
        {"INF with plus", Variant::string(L"+INF"), 13},
        {"hexadecimal float form", Variant::string(L"0x10"), 13},
        // Beyond the range of a double: overflow; tiny: 0.
        {"huge exponent", Variant::string(L"1e400"), 6},
        {"negative huge exponent", Variant::string(L"-1E+309"), 6},
        {"400 digits", Variant::string(std::wstring(400, L'9')), 6},
        {"tiny is 0", Variant::string(L"1e-400"), std::int16_t{0}},
        {"tiny negative is 0", Variant::string(L"-1e-400"), std::int16_t{0}},
        {"zero with a huge exponent", Variant::string(L"0e999"), std::int16_t{0}},
        {"long fraction", Variant::string(L"0." + std::wstring(400, L'0') + L"1"), std::int16_t{0}},
        // Regional forms are not read: fixed conventions.
        {"thousands separator", Variant::string(L"1,024"), 13},
        {"decimal comma", Variant::string(L"12,5"), 13},
        {"currency symbol", Variant::string(L"$5"), 13},
        {"boolean word", Variant::string(L"True"), std::int16_t{-1}},
        {"boolean hash word", Variant::string(L"#FALSE#"), std::int16_t{0}},
    };
    // Hexadecimal and octal text that fits 16 bits is read as a signed 16-bit pattern: &HF800 is
    // 63488, and 63488 - 65536 = -2048. &H10000 needs a 17th bit, so it counts as 65536 and is out
    // of range. A sign in front applies to the result, which makes -&H10 give -16.
    expectAll(cases, [](const Variant& v) { return v.toInt16(); });
}

// Doubles show at most 15 significant digits and singles at most seven, without trailing zeros.
// The double 0.1 + 0.2 lies slightly above 0.3, but the difference is beyond the 15th digit and
// the text is 0.3.
TEST(VariantTest, ToStringGivesDecimalTextAndFailsOnNull)
{
    // Small doubles stay in plain form while 15 places after the point are enough. 1/7 needs
    // exactly 15. 1/70 rounds to 0.0142857142857143, which has 16, so it is written as
    // 1.42857142857143E-02. Singles follow the same pattern with seven places: 0.000005 needs six
    // and stays plain, 1.5e-7 needs eight and takes an exponent.
    const Case<std::wstring> cases[] = {
        {"empty gives empty text", Variant(), std::wstring()},
        {"null fails", Variant::null(), 94},
        {"i2", Variant::i2(-12), std::wstring(L"-12")},
        {"i4", Variant::i4(100000), std::wstring(L"100000")},
        {"r8 integral", Variant::r8(13.0), std::wstring(L"13")},
        {"r8 fraction", Variant::r8(0.1 + 0.2), std::wstring(L"0.3")},
        {"r4 keeps its own digits", Variant::r4(0.8f), std::wstring(L"0.8")},
        {"bool", Variant::boolean(true), std::wstring(L"True")},
        {"string as is", Variant::string(L"PX-400 Ä"), std::wstring(L"PX-400 Ä")},
        {"byte", Variant::byte(7), std::wstring(L"7")},
        {"exponent in capitals with sign", Variant::r8(1e15), std::wstring(L"1E+15")},
        {"largest without exponent", Variant::r8(123456789012345.0), std::wstring(L"123456789012345")},
        {"small with exponent", Variant::r8(5.6789e-12), std::wstring(L"5.6789E-12")},
        {"small without exponent", Variant::r8(0.000056789), std::wstring(L"0.000056789")},
        {"fifteen places after the point", Variant::r8(5.6789e-11), std::wstring(L"0.000000000056789")},
        {"sixteen places take an exponent", Variant::r8(1.0 / 70.0), std::wstring(L"1.42857142857143E-02")},
        {"fifteen digits after the point", Variant::r8(1.0 / 7.0), std::wstring(L"0.142857142857143")},
        {"more exponent digits", Variant::r8(1.234e16), std::wstring(L"1.234E+16")},
        {"negative with exponent", Variant::r8(-1.5e300), std::wstring(L"-1.5E+300")},
        {"15 significant digits", Variant::r8(1.0 / 3.0), std::wstring(L"0.333333333333333")},
        {"rounding carries into the exponent", Variant::r8(999999999999999.9), std::wstring(L"1E+15")},
        {"negative fraction", Variant::r8(-2.5), std::wstring(L"-2.5")},
        {"single with two exponent digits", Variant::r4(1e8f), std::wstring(L"1E+08")},
        {"single below the exponent", Variant::r4(1234567.0f), std::wstring(L"1234567")},
        {"single small without exponent", Variant::r4(0.00005f), std::wstring(L"0.00005")},
        {"single six places", Variant::r4(0.000005f), std::wstring(L"0.000005")},
        {"single beyond seven places", Variant::r4(1.5e-7f), std::wstring(L"1.5E-07")},
        {"single rounds to seven digits", Variant::r4(12.3456789f), std::wstring(L"12.34568")},
        {"single rounds its half away from zero", Variant::r4(654322.23456f), std::wstring(L"654322.3")},
        {"single to 7 digits", Variant::r4(1.0f / 3.0f), std::wstring(L"0.3333333")},
    };
    // Rounding comes before the choice of form: 999999999999999.9 rounds up to a 16-digit number
    // and so becomes 1E+15. The exponent has a sign and at least two digits. The single nearest to
    // 654322.23456 is 654322.25, an exact half at the seventh digit, which goes away from zero to
    // 654322.3 and not to the even 654322.2.
    expectAll(cases, [](const Variant& v) { return v.toString(); });
}

// Text counts either as a boolean word or as a number. The word has to fill the whole text, so "
// True" with its blank fails with 13, while " -1 " is accepted because the number forms allow
// blanks around the digits.
TEST(VariantTest, ToBoolIsTrueForNonZeroNumbersAndTheWordTrue)
{
    // The number is not made an integer first: 0.25 is true although it would round to 0. The text
    // "1e-400" is false because it already reads as 0.
    const Case<bool> cases[] = {
        {"empty is false", Variant(), false},
        {"null fails", Variant::null(), 94},
        {"one", Variant::i4(1), true},
        {"zero", Variant::i2(0), false},
        {"fraction", Variant::r8(0.25), true},
        {"word in any case", Variant::string(L"tRUE"), true},
        {"false word", Variant::string(L"False"), false},
        {"numeric text", Variant::string(L"0"), false},
        {"other text fails", Variant::string(L"yes"), 13},
        {"hash words", Variant::string(L"#TRUE#"), true},
        {"hash false", Variant::string(L"#FALSE#"), false},
        {"numeric text with blanks", Variant::string(L" -1 "), true},
        {"parenthesised zero", Variant::string(L"(0)"), false},
        {"hexadecimal", Variant::string(L"&H0"), false},
        {"nan", Variant::string(L"nan"), 13},
        {"Infinity", Variant::string(L"Infinity"), 13},
        {"-inf", Variant::string(L"-inf"), 13},
        {"huge exponent", Variant::string(L"1e400"), 6},
        {"400 digits", Variant::string(std::wstring(400, L'1')), 6},
        {"tiny is false", Variant::string(L"1e-400"), false},
        {"localised word", Variant::string(L"Wahr"), 13},
        {"word with blanks", Variant::string(L" True"), 13},
    };
    // Text too large for a double fails with 6 here as well; that it is surely not zero does not
    // make it true.
    expectAll(cases, [](const Variant& v) { return v.toBool(); });
}

// The width of a hexadecimal or octal number follows from its size, not from the target type.
// &HF800 fits 16 bits and is -2048 even as a double, &H10000 is 65536, &HFFFFFFFF fills 32 bits
// and is -1, and &H100000000 needs a 33rd bit and fails with 6.
TEST(VariantTest, ToDoubleReadsThePlatformsNumberForms)
{
    // Values are written with a point or exponent so that they select the double alternative; the
    // plain 6, 13 and 94 are failure numbers.
    const Case<double> cases[] = {
        {"empty gives 0", Variant(), 0.0},
        {"null fails", Variant::null(), 94},
        {"plain", Variant::string(L"1.5"), 1.5},
        {"exponent", Variant::string(L"-2.5E-3"), -0.0025},
        {"largest double", Variant::string(L"1.7976931348623157e308"), 1.7976931348623157e308},
        {"just beyond the largest double", Variant::string(L"1.8e308"), 6},
        {"tiny", Variant::string(L"4.9e-324"), 4.9e-324},
        {"below the smallest", Variant::string(L"1e-400"), 0.0},
        {"trailing minus", Variant::string(L"2.5-"), -2.5},
        {"parentheses", Variant::string(L"(1e3)"), -1000.0},
        {"hexadecimal wraps at 16 bits", Variant::string(L"&HF800"), -2048.0},
        {"hexadecimal in 32 bits", Variant::string(L"&H10000"), 65536.0},
        {"hexadecimal wraps at 32 bits", Variant::string(L"&HFFFFFFFF"), -1.0},
        {"hexadecimal beyond 32 bits", Variant::string(L"&H100000000"), 6},
        {"octal in 32 bits", Variant::string(L"&O200000"), 65536.0},
        {"nan", Variant::string(L"NAN"), 13},
        {"infinity", Variant::string(L"infinity"), 13},
        {"true word", Variant::string(L"true"), -1.0},
    };
    // Values are compared without a tolerance. The two ends of the range differ: 1.8e308 lies
    // above the largest double and fails with 6, while 1e-400 lies below the smallest and gives 0.
    expectAll(cases, [](const Variant& v) { return v.toDouble(); });
}

// The range of a float is the limit here. 1e39 fits a double but exceeds the largest float, about
// 3.4e38, and fails with 6 both as a number and as text; 1e400 exceeds the double already and
// gives the same number.
TEST(VariantTest, ToFloatKeepsThirtyTwoBitsAndFailsOutOfRange)
{
    EXPECT_EQ(Variant::r4(1676.25f).toFloat(), 1676.25f);
    // 0.8 has no exact binary form, so the text has to arrive at the same nearest float as the
    // literal 0.8f.
    EXPECT_EQ(Variant::string(L"0.8").toFloat(), 0.8f);
    EXPECT_EQ(Variant().toFloat(), 0.0f);
    // Outcome<float>(6) holds the failure number and not the value 6.0, because an int matches the
    // std::int32_t alternative exactly.
    EXPECT_EQ(convert<float>(Variant::r8(1e39), [](const Variant& v) { return v.toFloat(); }), Outcome<float>(6));
    EXPECT_EQ(convert<float>(Variant::null(), [](const Variant& v) { return v.toFloat(); }), Outcome<float>(94));
    EXPECT_EQ(convert<float>(Variant::string(L"1e39"), [](const Variant& v) { return v.toFloat(); }),
              Outcome<float>(6));
    EXPECT_EQ(convert<float>(Variant::string(L"1e400"), [](const Variant& v) { return v.toFloat(); }),
              Outcome<float>(6));
    EXPECT_EQ(convert<float>(Variant::string(L"inf"), [](const Variant& v) { return v.toFloat(); }),
              Outcome<float>(13));
    // 1e-50 still fits a double but lies below the smallest float, about 1.4e-45, and becomes 0
    // without a failure.
    EXPECT_EQ(Variant::string(L"1e-50").toFloat(), 0.0f);
}

// Both ways of making a Failure take only a number; the description and the source are filled in
// from there, and the source is the same for both.
TEST(FailureTest, CarriesTheStandardTextsAndTheComponentSource)
{
    const Failure overflow = Failure::runtime(errors::Overflow);
    EXPECT_EQ(overflow.number(), 6);
    EXPECT_EQ(overflow.description(), L"Overflow");
    EXPECT_EQ(overflow.source(), L"Quorant");
    EXPECT_EQ(Failure::runtime(429).description(), L"ActiveX component can't create object");
    EXPECT_EQ(Failure::runtime(438).description(), L"Object doesn't support this property or method");

    const Failure outside = Failure::automation(errors::UnspecifiedAutomationFailure);
    // Unlike the small runtime numbers, this one is negative and needs a signed 32-bit type to be
    // kept whole.
    EXPECT_EQ(outside.number(), -2147467259);
    EXPECT_EQ(outside.description(), L"Automation error");
    EXPECT_EQ(outside.source(), L"Quorant");
}

} // namespace
} // namespace quorant
