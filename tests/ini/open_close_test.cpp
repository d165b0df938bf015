/*
 * Follows the reader's state through OpenIni and CloseIni: whether it is open, how many lines it
 * shows and which file name it remembers. A false return does not mean closed: a missing file or a
 * refused second open leaves the reader open with no lines, while a read failing part-way leaves
 * it closed. The later tests build files around the limit of 5000 lines with fileOfLines and check
 * that the failure reaches the caller, where a Trap reports it.
 */
#include "ini_reader_test.h"

#include "host/failure.h"
#include "host/trap.h"
#include "testing/harness/failure_of.h"

#include <functional>
#include <vector>

namespace quorant::ini_test {
namespace {

using OpenCloseTest = IniReaderTest;

TEST_F(OpenCloseTest, OpenReadsTheFileReleasesItAndMarksTheReaderOpen)
{
    EXPECT_FALSE(host.state.lines.IniOpen);
    ASSERT_TRUE(load("[A]\nF1=x\n"));
    EXPECT_TRUE(host.state.lines.IniOpen);
    EXPECT_EQ(host.state.lines.IniLineCount, 2);
    EXPECT_EQ(host.state.lines.IniFileName, FileName);
    // Being open is a state of the reader only; the file itself is already released when OpenIni
    // returns.
    EXPECT_EQ(host.openFiles(), 0);
    EXPECT_EQ(lookup(L"A", L"F1"), L"x");
}

TEST_F(OpenCloseTest, LookupsAfterCloseSeeTheFileReadLast)
{
    ASSERT_TRUE(load("[A]\nF1=x\n"));
    // Closing clears IniOpen but keeps the count, the name and the lines, so lookups go on
    // working.
    reader.CloseIni();
    EXPECT_FALSE(host.state.lines.IniOpen);
    EXPECT_EQ(host.state.lines.IniLineCount, 2);
    EXPECT_EQ(host.state.lines.IniFileName, FileName);
    EXPECT_EQ(lookup(L"A", L"F1"), L"x");
    reader.CloseIni();
    EXPECT_FALSE(host.state.lines.IniOpen);
}

TEST_F(OpenCloseTest, SecondOpenIsRefusedAndHidesTheLinesUntilCloseAndOpen)
{
    ASSERT_TRUE(load("[A]\nF1=x\n"));
    host.setFile(L"other.ini", "[A]\nF1=other\n");

    // The refused call still takes the new name and sets the line count to 0, so the first file's
    // entries can no longer be found, and CloseIni does not bring them back.
    EXPECT_FALSE(reader.OpenIni(L"other.ini", false, true));
    EXPECT_TRUE(host.state.lines.IniOpen);
    EXPECT_EQ(host.state.lines.IniLineCount, 0);
    EXPECT_EQ(host.state.lines.IniFileName, L"other.ini");
    EXPECT_EQ(host.count("file.open"), 1U) << "the refused call opens nothing";
    EXPECT_TRUE(host.messages().empty());
    EXPECT_EQ(lookup(L"A", L"F1"), std::nullopt);

    reader.CloseIni();
    EXPECT_EQ(lookup(L"A", L"F1"), std::nullopt);
    ASSERT_TRUE(reader.OpenIni(L"other.ini", false, false));
    EXPECT_EQ(lookup(L"A", L"F1"), L"other");
}

TEST_F(OpenCloseTest, MissingFileOpensTheReaderWithNoLines)
{
    for (const bool showNotFound : {false, true}) {
        SCOPED_TRACE(showNotFound);
        // The failed open of the round before left the reader open; without this the second call
        // would be refused as a second open and show no message.
        reader.CloseIni();
        const std::size_t shownBefore = host.messages().size();

        EXPECT_FALSE(reader.OpenIni(L"missing.ini", false, showNotFound));
        EXPECT_TRUE(host.state.lines.IniOpen);
        EXPECT_EQ(host.state.lines.IniLineCount, 0);
        EXPECT_EQ(host.state.lines.IniFileName, L"missing.ini");
        const std::vector<ShownMessage> expected = {{L"File 'missing.ini' not found", L"Quorant"}};
        std::vector<ShownMessage> shown = host.messages();
        // The trace keeps the messages of earlier rounds, so they are cut off before comparing.
        shown.erase(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(shownBefore));
        EXPECT_EQ(shown, showNotFound ? expected : std::vector<ShownMessage>{});
    }
    EXPECT_EQ(reader.FindeIniEintrag(L"A", L"F1", true), L"");
    const ShownMessage expected = {L"Section [A] or Entry 'F1' in file 'missing.ini' not found", L"Quorant"};
    EXPECT_EQ(host.messages().back(), expected);
    EXPECT_TRUE(host.reports().empty()) << "a missing file is no failure";
}

TEST_F(OpenCloseTest, MissingFileMessageShowsTheTranslatedName)
{
    EXPECT_FALSE(reader.OpenIni(L"Quorant\\Quorant.ini", true, true));
    const std::vector<ShownMessage> expected = {{L"File '/srv/Quorant\\Quorant.ini' not found", L"Quorant"}};
    EXPECT_EQ(host.messages(), expected);
}

TEST_F(OpenCloseTest, EmptyFileOpensWithNoLines)
{
    EXPECT_TRUE(load(""));
    EXPECT_TRUE(host.state.lines.IniOpen);
    EXPECT_EQ(host.state.lines.IniLineCount, 0);
    EXPECT_EQ(lookup(L"", L""), std::nullopt);
}

// A section A whose last entry, "Last=found", stands on line lineCount.
std::string fileOfLines(int lineCount, const std::string& finalTerminator)
{
    std::string file = "[A]\n";
    for (int line = 2; line < lineCount; ++line)
        file += "K" + std::to_string(line) + "=v\n";
    return file + "Last=found" + finalTerminator;
}

TEST_F(OpenCloseTest, FileOf5000LinesIsReadWhole)
{
    for (const std::string terminator : {"", "\n", "\r\n", "\r"}) {
        SCOPED_TRACE(::testing::PrintToString(terminator));
        reader.CloseIni();
        ASSERT_TRUE(load(fileOfLines(5000, terminator)));
        EXPECT_EQ(host.state.lines.IniLineCount, 5000);
        EXPECT_EQ(lookup(L"A", L"Last"), L"found");
    }
}

struct PartWayFailure {
    const char* rule;
    std::function<void(fake::FakeWorld&)> arrange;
    std::int32_t number;
};

// A read that fails part-way passes to the caller's trapping, releases the
// file, shows no lines and leaves the reader closed and usable.
TEST_F(OpenCloseTest, ReadFailingPartWayPassesToTheCallerAndReleasesTheFile)
{
    const std::vector<PartWayFailure> failures = {
        {"line 5001", [](fake::FakeWorld& w) { w.files[FileName].content = fileOfLines(5001, "\n"); },
         errors::SubscriptOutOfRange},
        {"empty line 5001", [](fake::FakeWorld& w) { w.files[FileName].content = fileOfLines(5000, "\n\n"); },
         errors::SubscriptOutOfRange},
        {"line 5001 after CR LF", [](fake::FakeWorld& w) { w.files[FileName].content = fileOfLines(5000, "\r\n\r"); },
         errors::SubscriptOutOfRange},
        {"read error",
         [](fake::FakeWorld& w) {
             w.files[FileName].content = fileOfLines(100, "\n");
             w.files[FileName].readFailsAfter = 40;
         },
         57},
    };
    for (const PartWayFailure& failure : failures) {
        SCOPED_TRACE(failure.rule);
        ASSERT_TRUE(load("[Old]\nF1=old\n"));
        // The next open needs a closed reader. Closing alone keeps the old lines visible, so the
        // lookup in Old further down shows that the failed read dropped them.
        reader.CloseIni();
        host.forgetCalls();
        failure.arrange(host.world);

        Trap caller(host.state.errors, L"UserControl_Show");
        // The step catches the failure and reports it under the procedure name given to the Trap,
        // so the test runs on and can inspect the reader.
        caller.step([&] { reader.OpenIni(FileName, false, true); });

        const std::vector<Report> expected = {{failure.number, L"UserControl_Show"}};
        EXPECT_EQ(host.reports(), expected);
        EXPECT_EQ(host.openFiles(), 0);
        EXPECT_FALSE(host.state.lines.IniOpen);
        EXPECT_EQ(host.state.lines.IniLineCount, 0);
        EXPECT_EQ(lookup(L"Old", L"F1"), std::nullopt);

        // This replaces the whole file entry, including readFailsAfter, so the next read can
        // succeed.
        host.setFile(FileName, fileOfLines(5000, "\n"));
        ASSERT_TRUE(reader.OpenIni(FileName, false, false)) << "the file opens again";
        EXPECT_EQ(lookup(L"A", L"Last"), L"found");
        reader.CloseIni();
    }
}

TEST_F(OpenCloseTest, Line5001FailsWithSubscriptOutOfRange)
{
    host.setFile(FileName, fileOfLines(5001, ""));
    const auto failure = harness::failureOf([&] { reader.OpenIni(FileName, false, false); });
    ASSERT_TRUE(failure) << "OpenIni returned";
    EXPECT_EQ(failure->number(), errors::SubscriptOutOfRange);
    EXPECT_EQ(failure->description(), L"Subscript out of range");
}

} // namespace
} // namespace quorant::ini_test
