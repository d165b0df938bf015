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

template <typename T, std::size_t N, typename Convert> void expectAll(const Case<T> (&cases)[N], Convert c)
{
    for (const auto& each : cases)
        EXPECT_EQ(convert<T>(each.value, c), each.expected) << each.what;
}

TEST(VariantTest, ToInt16FollowsThePlatformConversion)
{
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
    };
    expectAll(cases, [](const Variant& v) { return v.toInt16(); });
}

TEST(VariantTest, ToStringGivesDecimalTextAndFailsOnNull)
{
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
    };
    expectAll(cases, [](const Variant& v) { return v.toString(); });
}

TEST(VariantTest, ToBoolIsTrueForNonZeroNumbersAndTheWordTrue)
{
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
    };
    expectAll(cases, [](const Variant& v) { return v.toBool(); });
}

TEST(VariantTest, ToFloatKeepsThirtyTwoBitsAndFailsOutOfRange)
{
    EXPECT_EQ(Variant::r4(1676.25f).toFloat(), 1676.25f);
    EXPECT_EQ(Variant::string(L"0.8").toFloat(), 0.8f);
    EXPECT_EQ(Variant().toFloat(), 0.0f);
    EXPECT_EQ(convert<float>(Variant::r8(1e39), [](const Variant& v) { return v.toFloat(); }), Outcome<float>(6));
    EXPECT_EQ(convert<float>(Variant::null(), [](const Variant& v) { return v.toFloat(); }), Outcome<float>(94));
}

TEST(FailureTest, CarriesTheStandardTextsAndTheComponentSource)
{
    const Failure overflow = Failure::runtime(errors::Overflow);
    EXPECT_EQ(overflow.number(), 6);
    EXPECT_EQ(overflow.description(), L"Overflow");
    EXPECT_EQ(overflow.source(), L"Quorant");
    EXPECT_EQ(Failure::runtime(429).description(), L"ActiveX component can't create object");
    EXPECT_EQ(Failure::runtime(438).description(), L"Object doesn't support this property or method");

    const Failure outside = Failure::automation(errors::UnspecifiedAutomationFailure);
    EXPECT_EQ(outside.number(), -2147467259);
    EXPECT_EQ(outside.description(), L"Automation error");
    EXPECT_EQ(outside.source(), L"Quorant");
}

} // namespace
} // namespace quorant
