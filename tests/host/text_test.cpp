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

TEST(TextTest, CaseIsComparedPerCharacterByTheLocale)
{
    EXPECT_TRUE(equalsIgnoringCase(L"dokudir", L"DokuDir"));
    EXPECT_TRUE(equalsIgnoringCase(L"ä", L"Ä"));
    EXPECT_FALSE(equalsIgnoringCase(L"F1", L"F10"));
    EXPECT_EQ(upperCase(L"maschine1 ß"), L"MASCHINE1 ß");
}

} // namespace
} // namespace quorant
