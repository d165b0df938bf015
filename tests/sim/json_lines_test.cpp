/*
 * Pins the exact text that trace values and records are written as, and the conversion from a
 * Variant to a TraceValue. The text tests write into a string stream and compare whole strings, so
 * a changed number form, escape, field order or line end fails here.
 */
#include "host/variant.h"
#include "tools/sim/json_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

namespace quorant::fake {
namespace {

std::string json(const TraceValue& value)
{
    std::ostringstream out;
    writeJsonValue(out, value);
    return out.str();
}

TEST(JsonLines, NumbersAreWrittenAsTheirShortestRoundTripText)
{
    // A 32-bit float must not be widened first: 0.8f is not 0.800000011920929.
    EXPECT_EQ(json(0.8f), "0.8");
    // Widened to double, the same number needs more digits to round-trip, so the value's own type
    // has to pick the digits.
    EXPECT_EQ(json(static_cast<double>(0.8f)), "0.800000011920929");
    EXPECT_EQ(json(1676.25f), "1676.25");
    EXPECT_EQ(json(19200.0f), "19200");
    EXPECT_EQ(json(13.0), "13");
    EXPECT_EQ(json(-2147467259.0), "-2147467259");
    EXPECT_EQ(json(std::int64_t{-32768}), "-32768");
    // A double would round this to 9223372036854775808, so integers must not pass through floating
    // point.
    EXPECT_EQ(json(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
    // JSON has no NaN or infinity, hence null.
    EXPECT_EQ(json(std::nanf("")), "null");
    EXPECT_EQ(json(std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonLines, StringsAreEscapedAndUtf8IsKept)
{
    EXPECT_EQ(json(std::string("C:\\Panel\\\"x\".ini")), R"("C:\\Panel\\\"x\".ini")");
    EXPECT_EQ(json(std::string("a\r\n\tb\x01\x1f")), R"("a\r\n\tb\u0001\u001f")");
    EXPECT_EQ(json(std::string("Fu\xc3\x9fzeile \xc3\x9c")), "\"Fu\xc3\x9fzeile \xc3\x9c\"");
    EXPECT_EQ(json(std::string("")), R"("")");
}

TEST(JsonLines, OneRecordIsOneLineWithItsFieldsInOrder)
{
    std::ostringstream out;
    writeJsonLine(out, {"child.put", {{"child", std::string("Header")}, {"value", 1170.0f}, {"failed", true}}});
    writeJsonLine(out, {"pv.create", {}});
    writeJsonLine(out, {"x", {{"v", nullptr}, {"b", false}}});
    EXPECT_EQ(out.str(), "{\"call\":\"child.put\",\"child\":\"Header\",\"value\":1170,\"failed\":true}\n"
                         "{\"call\":\"pv.create\"}\n"
                         "{\"call\":\"x\",\"v\":null,\"b\":false}\n");
}

TEST(JsonLines, VariantsKeepTheirKindOfNumber)
{
    EXPECT_EQ(traceValue(Variant::i2(-5)), TraceValue(std::int64_t{-5}));
    EXPECT_EQ(traceValue(Variant::byte(11)), TraceValue(std::int64_t{11}));
    EXPECT_EQ(traceValue(Variant::r4(0.8f)), TraceValue(0.8f));
    EXPECT_EQ(traceValue(Variant::r8(26.25)), TraceValue(26.25));
    EXPECT_EQ(traceValue(Variant::boolean(true)), TraceValue(true));
    // The literal is split because the b and e of "berschrift" are hex digits and would be read
    // into the \x9c escape.
    EXPECT_EQ(traceValue(Variant::string(L"\u00dcberschrift")), TraceValue(std::string("\xc3\x9c"
                                                                                       "berschrift")));
    // Empty and null both become nullptr, so a trace does not tell them apart.
    EXPECT_EQ(traceValue(Variant()), TraceValue(nullptr));
    EXPECT_EQ(traceValue(Variant::null()), TraceValue(nullptr));
}

} // namespace
} // namespace quorant::fake
