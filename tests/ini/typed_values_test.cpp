/*
 * Checks how InputIniBoolean and InputIniString turn the text of an entry into a typed result, and
 * what they give when there is no entry. The tests put an ini text into the fake host, read
 * through the fixture's reader, and then look at two separate records: messages shown to the user
 * and failures reported. Both functions look entries up through FindeIniEintrag, which is why a
 * failing message box is reported under that name.
 */
#include "ini_reader_test.h"

#include <vector>

namespace quorant::ini_test {
namespace {

using TypedValuesTest = IniReaderTest;

TEST_F(TypedValuesTest, BooleanIsTrueOnlyForTheWordTrueInAnyCase)
{
    // '4' is 0x34 and 't' is 0x74, so they differ in the bit 0x40 alone, which a comparison that
    // masks too much would miss. The literal with \x9C is split because the E after it would be
    // read as another hex digit.
    const std::vector<std::pair<std::string, bool>> values = {
        {"TRUE", true},
        {"true", true},
        {"True", true},
        {"tRuE", true},
        {"TRUe", true},
        // Four ASCII bytes are compared at once: a byte a case bit or
        // another bit away from a letter of the word is no match.
        {"TRU\x05", false},
        {"4R5E", false},
        {"TRUE ", false},
        {" TRUE", false},
        {"1", false},
        {"-1", false},
        {"", false},
        {"yes", false},
        {"TRUEX", false},
        {"TRU", false},
        {"FALSE", false},
        {"T", false},
        // Not ASCII: decoded first, as a lookup decodes names.
        {"TR\xC3\x9C"
         "E",
         false},
        {"TRUE\xC2\xA0", false},
        {"\xC3\xA4RUE", false},
        {"TRUE\xC4", false},
    };
    // Row i becomes the entry F<i>, so one load serves the whole table: row 0 is written as
    // "F0=TRUE", row 11 as "F11=".
    std::string file = "[Machine1]\n";
    for (std::size_t i = 0; i < values.size(); ++i)
        file += "F" + std::to_string(i) + "=" + values[i].first + "\n";
    ASSERT_TRUE(load(file));
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(::testing::PrintToString(values[i].first));
        EXPECT_EQ(reader.InputIniBoolean(L"Machine1", L"F" + std::to_wstring(i), true), values[i].second);
    }
    // A message was asked for in each read and none came, so the false results stem from the
    // values and not from entries that were not found.
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(TypedValuesTest, StringIsTheValueAsWritten)
{
    // Blanks at both ends belong to the value. Section and entry names match in any case, but the
    // value keeps its own.
    ASSERT_TRUE(load("[Footer]\nF1=  Standard\\F_Back.gif  \nF2=\nF3=MiXeD\n"));
    EXPECT_EQ(reader.InputIniString(L"Footer", L"F1", true), L"  Standard\\F_Back.gif  ");
    EXPECT_EQ(reader.InputIniString(L"Footer", L"F2", true), L"");
    EXPECT_EQ(reader.InputIniString(L"footer", L"f3", true), L"MiXeD");
    EXPECT_TRUE(host.messages().empty()) << "an empty value is found";
}

TEST_F(TypedValuesTest, MissingEntryGivesTheEmptyResultAndTheMessageOnlyWhenAsked)
{
    ASSERT_TRUE(load("[Machine1]\nF1=TRUE\n"));
    EXPECT_FALSE(reader.InputIniBoolean(L"Machine1", L"F2", false));
    EXPECT_EQ(reader.InputIniString(L"Machine2", L"F1", false), L"");
    EXPECT_TRUE(host.messages().empty());

    EXPECT_FALSE(reader.InputIniBoolean(L"Machine1", L"F2", true));
    EXPECT_EQ(reader.InputIniString(L"machine2", L"f1", true), L"");
    // The names appear as the caller wrote them, machine2 and f1 in lower case. Two messages in
    // all also show that the reads with false added none.
    const std::vector<ShownMessage> expected = {
        {L"Section [Machine1] or Entry 'F2' in file 'machine.ini' not found", L"Quorant"},
        {L"Section [machine2] or Entry 'f1' in file 'machine.ini' not found", L"Quorant"},
    };
    EXPECT_EQ(host.messages(), expected);
    EXPECT_TRUE(host.reports().empty()) << "a missing entry is no failure";
}

TEST_F(TypedValuesTest, AfterAFailedOpenEveryReadIsEmpty)
{
    host.setFile(FileName, "[Machine1]\nF1=TRUE\n");
    // The host does hold a file with F1=TRUE, but it was not the one asked for; nothing of it may
    // show through.
    EXPECT_FALSE(reader.OpenIni(L"missing.ini", false, false));
    EXPECT_FALSE(reader.InputIniBoolean(L"Machine1", L"F1", false));
    EXPECT_EQ(reader.InputIniString(L"Machine1", L"F1", false), L"");
}

TEST_F(TypedValuesTest, FailingNotFoundMessageIsReportedUnderFindeIniEintrag)
{
    ASSERT_TRUE(load("[Machine1]\nF1=TRUE\n"));
    host.world.messageBoxFails = true;
    EXPECT_FALSE(reader.InputIniBoolean(L"Machine1", L"F2", true));
    EXPECT_EQ(reader.InputIniString(L"Machine1", L"F2", true), L"");
    // Each failed box leaves one report and the read still returns its empty result. The last read
    // shows that the reader stays usable.
    const std::vector<Report> expected = {{5, L"FindeIniEintrag"}, {5, L"FindeIniEintrag"}};
    EXPECT_EQ(host.reports(), expected);
    EXPECT_TRUE(reader.InputIniBoolean(L"Machine1", L"F1", true));
}

} // namespace
} // namespace quorant::ini_test
