/*
 * Pins down which line of an ini file answers a lookup, from the section header through the entry
 * name to the decoded value. All tests but the last pass tables of LookupCase rows to check, which
 * loads each row's bytes into the fixture's one reader and compares the answer. Two of the tables
 * aim at the hashed search, where lines of equal hash must still be told apart. The last test
 * loads a file once and changes the locale between lookups.
 */
#include "ini_reader_test.h"

#include <clocale>
#include <vector>

namespace quorant::ini_test {
namespace {

using namespace std::string_literals;

struct LookupCase {
    const char* rule;
    std::string file; // bytes, UTF-8 unless the case says otherwise
    std::wstring section;
    std::wstring entry;
    std::optional<std::wstring> expected; // nullopt: not found
};

class LookupRulesTest : public IniReaderTest {
protected:
    void check(const std::vector<LookupCase>& cases)
    {
        for (const LookupCase& c : cases) {
            SCOPED_TRACE(c.rule);
            // An open reader refuses another OpenIni, so without this the second row's load would
            // return false. Closing before the first load does no harm.
            reader.CloseIni();
            ASSERT_TRUE(load(c.file));
            EXPECT_EQ(lookup(c.section, c.entry), c.expected);
        }
    }
};

// Apart from letter case, the line must be "[", the name and "]" with nothing around them. The
// closing bracket is the line's last character, not the first "]" met, so "[a]b]" answers to
// "a]b".
TEST_F(LookupRulesTest, HeaderIsTheWholeLine)
{
    check({
        {"exact header", "[Machine1]\nF1=true\n", L"Machine1", L"F1", L"true"},
        {"header in other case", "[machine1]\nf1=true\n", L"Machine1", L"F1", L"true"},
        {"blank after ]", "[Machine1] \nF1=true\n", L"Machine1", L"F1", std::nullopt},
        {"blank before [", " [Machine1]\nF1=true\n", L"Machine1", L"F1", std::nullopt},
        {"comment after ]", "[Machine1];note\nF1=true\n", L"Machine1", L"F1", std::nullopt},
        {"name not trimmed", "[ Machine1]\nF1=true\n", L"Machine1", L"F1", std::nullopt},
        {"blank in the name asked for", "[ Machine1]\nF1=true\n", L" Machine1", L"F1", L"true"},
        {"longer name", "[Machine12]\nF1=true\n", L"Machine1", L"F1", std::nullopt},
        {"more after the ]", "[Machine1]]\nF1=true\n", L"Machine1", L"F1", std::nullopt},
        {"shorter name", "[Machine]\nF1=true\n", L"Machine1", L"F1", std::nullopt},
        {"bracket inside the name", "[a]b]\nF1=x\n", L"a]b", L"F1", L"x"},
        {"empty name", "[]\nF1=x\n", L"", L"F1", L"x"},
        {"no header at all", "F1=x\n", L"", L"F1", std::nullopt},
    });
}

// The end of a section is judged by a line's first character alone, more loosely than its start:
// "[B] " with a trailing blank is no header for B, yet it still ends A.
TEST_F(LookupRulesTest, SectionEndsAtAnyLineBeginningWithBracket)
{
    check({
        {"next header", "[A]\n[B]\nF1=x\n", L"A", L"F1", std::nullopt},
        {"bracket line that is no header", "[A]\n[not a header\nF1=x\n", L"A", L"F1", std::nullopt},
        {"bracket line with blank after", "[A]\n[B] \nF1=x\n", L"A", L"F1", std::nullopt},
        {"blank before the bracket ends nothing", "[A]\n [B]\nF1=x\n", L"A", L"F1", L"x"},
        {"section of the bracket line", "[A]\n[B]\nF1=x\n", L"B", L"F1", L"x"},
        {"last line without terminator", "[A]\nF0=0\nF1=x", L"A", L"F1", L"x"},
        {"empty last section", "[A]\nF1=x\n[B]", L"B", L"F1", std::nullopt},
        {"entry of a later section", "[A]\nF2=y\n[B]\nF1=x\n", L"A", L"F1", std::nullopt},
    });
}

// The name and "=" must open the line. The "=" keeps F1 from matching "F10=ten", where the third
// character is "0" instead.
TEST_F(LookupRulesTest, EntryLineBeginsWithNameAndEqualsSign)
{
    check({
        {"F1 passes F10", "[A]\nF10=ten\nF1=one\n", L"A", L"F1", L"one"},
        {"F1 never matches F10=", "[A]\nF10=ten\n", L"A", L"F1", std::nullopt},
        {"blank before =", "[A]\nF1 =x\n", L"A", L"F1", std::nullopt},
        {"blank before the name", "[A]\n F1=x\n", L"A", L"F1", std::nullopt},
        {"name in other case", "[A]\nf1=x\n", L"A", L"F1", L"x"},
        {"line shorter than name and =", "[A]\nF1\n", L"A", L"F1", std::nullopt},
        {"name alone without =", "[A]\nF1\nF1=x\n", L"A", L"F1", L"x"},
        {"blank in the name asked for", "[A]\nF 1=x\n", L"A", L"F 1", L"x"},
        {"empty name matches a line beginning with =", "[A]\nx=1\n=rest\n", L"A", L"", L"rest"},
        {"semicolon line is an entry like any", "[A]\n;F1=x\nF1=y\n", L"A", L";F1", L"x"},
        {"semicolon line hides nothing", "[A]\n;F1=x\nF1=y\n", L"A", L"F1", L"y"},
    });
}

TEST_F(LookupRulesTest, ValueIsTheRestOfTheLineUnchanged)
{
    check({
        {"blanks at both ends", "[A]\nF1=  x y  \n", L"A", L"F1", L"  x y  "},
        {"further equals signs", "[A]\nF1=a=b=\n", L"A", L"F1", L"a=b="},
        {"empty value is found", "[A]\nF1=\n", L"A", L"F1", L""},
        {"letter case kept", "[A]\nF1=TrUe\n", L"A", L"F1", L"TrUe"},
        {"comment characters kept", "[A]\nF1=x ;c #d\n", L"A", L"F1", L"x ;c #d"},
        {"bracket inside a value ends nothing", "[A]\nF1=[x]\nF2=y\n", L"A", L"F2", L"y"},
    });
}

// The search settles on the first matching header and never merges a repeated one: with F1 only
// under the second [A], the answer is not found.
TEST_F(LookupRulesTest, FirstSectionAndFirstEntryWin)
{
    check({
        {"first entry", "[A]\nF1=first\nF1=second\n", L"A", L"F1", L"first"},
        {"first section", "[A]\nF1=first\n[A]\nF1=second\n", L"A", L"F1", L"first"},
        {"only in the second section", "[A]\nF2=x\n[A]\nF1=second\n", L"A", L"F1", std::nullopt},
        {"second section in other case", "[A]\n[a]\nF1=x\n", L"A", L"F1", std::nullopt},
        {"before the first header", "F1=x\n[A]\nF2=y\n", L"A", L"F1", std::nullopt},
    });
}

// Characters are compared one to one, so "ß" does not match "SS". Positions count characters, not
// bytes: in "Ä=x" the name takes two bytes but one character.
TEST_F(LookupRulesTest, CaseByTheSystemsRulesPerCharacter)
{
    check({
        {"umlaut section", "[Maschine Ä]\nF1=x\n", L"maschine ä", L"F1", L"x"},
        {"umlaut entry", "[A]\nänderung=1\n", L"A", L"ÄNDERUNG", L"1"},
        {"value case and umlauts kept", "[A]\nF1=Größe\n", L"A", L"f1", L"Größe"},
        {"lengths are characters", "[A]\nÄ=x\n", L"A", L"ä", L"x"},
        {"one character is not two", "[A]\nSS=x\n", L"A", L"ß", std::nullopt},
    });
}

// Bytes that form no valid UTF-8 each become the character of the same code. E2 82 opens a
// three-byte sequence; cut short by CR or the end of the file, it gives U+00E2 and U+0082. The CR
// still ends its line, so F2 after it is found.
TEST_F(LookupRulesTest, UndecodableBytesAreLatin1Characters)
{
    check({
        {"lone byte in a value", "[A]\nF1=\xC4rger\n", L"A", L"F1", L"\u00C4rger"},
        {"lone byte header compared by case", "[M\xE4rz]\nF1=x\n", L"MÄRZ", L"F1", L"x"},
        {"truncated sequence at the end", "[A]\nF1=\xE2\x82", L"A", L"F1", L"\u00E2\u0082"},
        {"truncated sequence before CR", "[A]\nF1=\xE2\x82\rF2=y", L"A", L"F1", L"\u00E2\u0082"},
        {"line after a truncated sequence", "[A]\nF1=\xE2\x82\rF2=y", L"A", L"F2", L"y"},
        {"NUL byte kept", "[A]\nF1=a\0b\n"s, L"A", L"F1", L"a\0b"s},
    });
}

// Lookups go through a table of hashed lines; these are the cases where a
// hash alone would answer wrongly.
TEST_F(LookupRulesTest, HashedLinesGiveTheSameAnswers)
{
    // In the first rows "A" and "I" trade places, and the wrong line comes first. The lookup has
    // to compare the characters after the hash agrees, and go on searching after a mismatch.
    check({
        // The hash does not tell these apart: the characters 8 apart swapped.
        {"header of the same hash first", "[IBCDEFGHA]\nF1=no\n[ABCDEFGHI]\nF1=yes\n", L"ABCDEFGHI", L"F1", L"yes"},
        {"entry of the same hash first", "[A]\nIBCDEFGHA=no\nABCDEFGHI=yes\n", L"A", L"abcdefghi", L"yes"},
        {"only a header of the same hash", "[IBCDEFGHA]\nF1=no\n", L"ABCDEFGHI", L"F1", std::nullopt},
        // A line is hashed up to its first "=", a name may hold more.
        {"name with an equals sign", "[A]\na=b=c\n", L"A", L"A=B", L"c"},
        {"the same line by its first name", "[A]\na=b=c\n", L"A", L"a", L"b=c"},
        {"name with an equals sign, no such line", "[A]\na=bc\n", L"A", L"a=b", std::nullopt},
        // A name that ends within a line's first eight bytes is hashed
        // another way when those are ASCII.
        {"short name on a longer line", "[A]\nKeY0001=a value\n", L"A", L"key0001", L"a value"},
        {"short name with an umlaut", "[A]\n\xC3\xA4nd=a value\n", L"A", L"ÄND", L"a value"},
        {"name of eight bytes", "[A]\nKey00001=a value\n", L"A", L"KEY00001", L"a value"},
        {"empty name on a longer line", "[A]\n=a value\n", L"A", L"", L"a value"},
        {"long line without an equals sign", "[A]\nNo equals sign on this line\nF1=x\n", L"A", L"F1", L"x"},
        // Names are hashed eight ASCII bytes at a time, the rest one
        // character at a time.
        {"name of sixteen bytes", "[A]\nabcdefghijklmnop=a value\n", L"A", L"ABCDEFGHIJKLMNOP", L"a value"},
        {"name of seventeen bytes", "[A]\nabcdefghijklmnopq=a value\n", L"A", L"ABCDEFGHIJKLMNOPQ", L"a value"},
        {"name of eleven bytes on a short line", "[A]\nabcdefghijk=\n", L"A", L"ABCDEFGHIJK", L""},
        {"umlaut in the second eight bytes", "[A]\nSchl\xC3\xBCsselwert=1\n", L"A", L"SCHLÜSSELWERT", L"1"},
        {"umlaut in the first eight, long name", "[A]\n\xC3\xA4nderungswert=1\n", L"A", L"ÄNDERUNGSWERT", L"1"},
        {"characters around the letters", "[A]\n@[`{~_^]=x\n", L"A", L"@[`{~_^]", L"x"},
        {"letters are not their neighbours", "[A]\n@[`{~_^]=x\n", L"A", L"`{@[~_^]", std::nullopt},
    });
}

// A section of many lines: a lookup goes only through the lines of the same
// hash, and still finds the first of them.
TEST_F(LookupRulesTest, LongSectionsGiveTheFirstMatch)
{
    std::string file = "[Long]\n";
    // With 3000 KeyN lines, four extra entries, two headers and the entry under Next, the file has
    // 3007 lines and stays below the reader's limit of 5000.
    for (int n = 0; n < 3000; ++n) {
        file += "Key" + std::to_string(n) + "=filler\n";
        // The line sharing its hash with ABCDEFGHI stands a thousand KeyN lines ahead of it, and
        // "wanted" as far ahead of "WANTED", so taking any line of the right hash, or the latest
        // match, gives a wrong value.
        if (n == 1000)
            file += "IBCDEFGHA=same hash\nwanted=first\n";
        if (n == 2000)
            file += "WANTED=second\nABCDEFGHI=yes\n";
    }
    file += "[Next]\nKey1=next\n";
    check({
        {"first of two", file, L"Long", L"Wanted", L"first"},
        {"after a line of the same hash", file, L"Long", L"abcdefghi", L"yes"},
        {"the last line of a long section", file, L"Long", L"KEY2999", L"filler"},
        {"a later section", file, L"Next", L"Key1", L"next"},
        {"missing", file, L"Long", L"Key3000", std::nullopt},
    });
}

TEST_F(LookupRulesTest, LinesAreComparedByTheLocaleOfTheLookup)
{
    // The file is not loaded again below, so the changing answers show that the lookup follows the
    // locale in force when it runs, not the one at load.
    ASSERT_TRUE(load("[\xC3\xA4rger]\nF1=x\n"));
    EXPECT_EQ(lookup(L"ÄRGER", L"F1"), L"x");
    // In the C locale the two bytes are two Latin-1 characters.
    ASSERT_TRUE(std::setlocale(LC_ALL, "C"));
    EXPECT_EQ(lookup(L"ÄRGER", L"F1"), std::nullopt);
    EXPECT_EQ(lookup(L"\u00C3\u00A4RGER", L"F1"), L"x");
    // setlocale acts on the whole process, so UTF-8 is put back for later tests too. The lookups
    // above use EXPECT, so a mismatch there does not skip this line.
    ASSERT_TRUE(std::setlocale(LC_ALL, "C.UTF-8"));
    EXPECT_EQ(lookup(L"ÄRGER", L"F1"), L"x");
}

} // namespace
} // namespace quorant::ini_test
