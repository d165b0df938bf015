#include "host/text.h"

#include <gtest/gtest.h>

namespace quorant {
namespace {

TEST(TextTest, Utf8RoundTripsAndMarksMalformedBytes)
{
    const std::wstring text = L"Fußzeile Überschrift € 𝄞";
    EXPECT_EQ(fromUtf8(toUtf8(text)), text);
    EXPECT_EQ(fromUtf8("a\xC3"), L"a\uFFFD");                     // cut short
    EXPECT_EQ(fromUtf8("\xC0\xAF"), L"\uFFFD\uFFFD");             // overlong
    EXPECT_EQ(fromUtf8("\xED\xA0\x80x"), L"\uFFFD\uFFFD\uFFFDx"); // surrogate
}

TEST(TextTest, Utf8OfAsciiRunsEndsAtTheFirstOtherCharacterWherever)
{
    // ASCII is taken eight characters at a time: a character of 128 or
    // above at either side of a block's edge, or past the last full block.
    const struct {
        std::wstring text;
        std::string bytes;
    } cases[] = {
        {L"", ""},
        {L"abcdefgä", "abcdefg\xC3\xA4"},
        {L"abcdefghä", "abcdefgh\xC3\xA4"},
        {L"abcdefghäijklmnop", "abcdefgh\xC3\xA4ijklmnop"},
        {L"abcdefghijklmnopq€", "abcdefghijklmnopq\xE2\x82\xAC"},
        {L"/tmp/catalogue/Machine 3/quorant.ini", "/tmp/catalogue/Machine 3/quorant.ini"},
        {std::wstring(L"abcdefgh") + static_cast<wchar_t>(-1), "abcdefgh\xEF\xBF\xBD"},
        {std::wstring(L"abc") + static_cast<wchar_t>(0x110000) + L"defghijk", "abc\xEF\xBF\xBD"
                                                                              "defghijk"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toUtf8(c.text), c.bytes) << c.bytes;
}

TEST(TextTest, CaseIsComparedPerCharacterByTheLocale)
{
    EXPECT_TRUE(equalsIgnoringCase(L"dokudir", L"DokuDir"));
    EXPECT_TRUE(equalsIgnoringCase(L"ä", L"Ä"));
    EXPECT_FALSE(equalsIgnoringCase(L"F1", L"F10"));
    EXPECT_EQ(upperCase(L"maschine1 ß"), L"MASCHINE1 ß");
}

} // namespace
} // namespace quorant
