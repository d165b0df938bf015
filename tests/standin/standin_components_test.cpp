#include "standin/error_log.h"
#include "standin/project_path_service.h"
#include "standin/standin_components.h"
#include "standin/text_table.h"
#include "testing/harness/scratch_folder.h"

#include <quorant/process_variable_names.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace quorant {
namespace {

using harness::readWhole;
using harness::ScratchFolder;

TEST(ErrorLogTest, WritesOneLinePerReportToTheConsoleAndTheLog)
{
    ScratchFolder scratch;
    // Nothing here creates state/quorant, so the log has to make the missing folders itself.
    const auto file = scratch.path() / "state/quorant/errors.log";
    std::ostringstream console;
    {
        ErrorLog log(file, console);
        log.errMessage(13, L"Type mismatch", L"Quorant", L"UserControl_Initialize", true);
        log.errMessage(-2147467259, L"Automation error\nsecond \"line\"", L"Quorant", L"HoleAufloesung", false);
        // From here on the log file takes no more reports, but the console still does: the third
        // report below must appear there and not in the file.
        log.closeMe();
        log.errMessage(6, L"Overflow", L"Quorant", L"UserControl_Show", false);
    }
    // Captures what follows the time stamp. The dot does not match a line break, so a raw one
    // inside a description would cut the captured report short and fail the comparison below.
    const std::regex line("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} (.*)\n");
    const std::string logged = readWhole(file);
    std::vector<std::string> reports;
    for (auto it = std::sregex_iterator(logged.begin(), logged.end(), line); it != std::sregex_iterator(); ++it)
        reports.push_back((*it)[1]);
    ASSERT_EQ(reports.size(), 2u) << logged << "(the report after CloseMe goes to the console only)";
    EXPECT_EQ(reports[0], "number=13 description=\"Type mismatch\" source=\"Quorant\" "
                          "procedure=\"UserControl_Initialize\" first-call=true");
    EXPECT_EQ(reports[1], "number=-2147467259 description=\"Automation error\\nsecond \\\"line\\\"\" "
                          "source=\"Quorant\" procedure=\"HoleAufloesung\" first-call=false");
    const std::string shown = console.str();
    // Three reports give three line ends, which also shows that the line break inside the second
    // description is escaped on the console.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 3);
    EXPECT_NE(shown.find("procedure=\"UserControl_Show\""), std::string::npos);
}

TEST(ErrorLogTest, ALogThatCannotBeOpenedLeavesTheConsole)
{
    ScratchFolder scratch;
    // A plain file stands where the log's parent folder should be, so neither the folder nor the
    // log can be created. The constructor must not throw: the reports still have to reach the
    // console.
    scratch.write("blocked", "a file where the folder should be");
    std::ostringstream console;
    ErrorLog log(scratch.path() / "blocked/errors.log", console);
    log.errMessage(5, L"Invalid procedure call or argument", L"Quorant", L"HoleOCXNamen", true);
    EXPECT_NE(console.str().find("cannot be opened"), std::string::npos);
    EXPECT_NE(console.str().find("procedure=\"HoleOCXNamen\""), std::string::npos);
}

// The reports' numbers, in the order the log's files hold them, oldest first.
std::vector<int> loggedNumbers(const std::filesystem::path& file, int keptFiles)
{
    std::vector<int> numbers;
    const std::regex report("number=(\\d+) ");
    // Counts down because a higher suffix means an older file: with keptFiles 2 the order is
    // errors.log.2, errors.log.1, errors.log.
    for (int kept = keptFiles; kept >= 0; --kept) {
        std::filesystem::path name = file;
        if (kept > 0)
            name += "." + std::to_string(kept);
        const std::string text = readWhole(name);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), report); it != std::sregex_iterator(); ++it)
            numbers.push_back(std::stoi((*it)[1]));
    }
    return numbers;
}

TEST(ErrorLogTest, AFullLogFileMovesUpAndTheOldestGoes)
{
    ScratchFolder scratch;
    const auto file = scratch.path() / "errors.log";
    std::ostringstream console;
    // At most 1000 bytes a file and two older files beside the current one. A report below takes
    // about 128 bytes, so 40 of them come to some 5100 bytes, more than the 3000 that three files
    // may hold, and the oldest must go.
    const ErrorLogBounds bounds{1000, 2};
    {
        ErrorLog log(file, console, bounds);
        for (int number = 1; number <= 40; ++number)
            log.errMessage(number, L"Automation error", L"Quorant", L"UserControl_Show", false);
    }
    for (const char* name : {"errors.log", "errors.log.1", "errors.log.2"}) {
        ASSERT_TRUE(std::filesystem::exists(scratch.path() / name)) << name;
        EXPECT_LE(std::filesystem::file_size(scratch.path() / name), bounds.fileBytes) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "errors.log.3"));
    const std::vector<int> numbers = loggedNumbers(file, bounds.keptFiles);
    ASSERT_FALSE(numbers.empty());
    // The newest report is the last one in the current file. With the check for steps of one
    // below, this proves that reports are lost from the old end alone.
    EXPECT_EQ(numbers.back(), 40);
    for (std::size_t at = 1; at < numbers.size(); ++at)
        EXPECT_EQ(numbers[at], numbers[at - 1] + 1) << "the kept reports are the newest, none missing";
    // Two older files of 1000 bytes at roughly 120 bytes a report hold 2000 / 120 = 16 reports, so
    // a log that moved its files up too early would keep too few.
    EXPECT_GT(numbers.size(), 2 * 1000 / 120u) << "the older files are full ones";

    // A later run goes on with the file as it was left.
    const std::vector<int> first = loggedNumbers(file, bounds.keptFiles);
    // A new ErrorLog is made for each report, so it has to append to the file it finds and count
    // the bytes already there. Starting afresh would lose reports, and ignoring the old size would
    // break the limit.
    for (int number = 41; number <= 50; ++number)
        ErrorLog(file, console, bounds).errMessage(number, L"Overflow", L"Quorant", L"UserControl_Show", false);
    EXPECT_LE(std::filesystem::file_size(file), bounds.fileBytes);
    const std::vector<int> later = loggedNumbers(file, bounds.keptFiles);
    EXPECT_EQ(later.back(), 50);
    // Ten reports came in, and as many went as the oldest kept number moved up. If 22 to 40 (19
    // reports) became 29 to 50, that is 19 + 10 - 7 = 22.
    EXPECT_EQ(later.size(), first.size() + 10 - (later.front() - first.front()));
}

TEST(ErrorLogTest, AnOversizedLogAndAnOversizedDescriptionAreCut)
{
    ScratchFolder scratch;
    const auto file = scratch.path() / "errors.log";
    // 5001 bytes with the line end, so the file is over the limit of 1000 before the first report
    // is written.
    scratch.write("errors.log", std::string(5000, 'x') + "\n");
    std::ostringstream console;
    ErrorLog log(file, console, {1000, 1});
    log.errMessage(7, std::wstring(100000, L'a'), L"WebBrowser", L"WebBrowser_BeforeNavigate2", false);
    EXPECT_EQ(std::filesystem::file_size(scratch.path() / "errors.log.1"), 5001u) << "the old log is moved aside";
    const std::string logged = readWhole(file);
    // The description is cut to 4096 characters plus "...", and 200 bytes leave room for the other
    // fields. One report may thus be larger than the file limit: it is written whole to the new
    // file, not dropped.
    EXPECT_LT(logged.size(), 4096u + 200u);
    EXPECT_NE(logged.find(std::string(4096, 'a') + "...\""), std::string::npos) << logged.substr(0, 80);
    EXPECT_NE(logged.find("procedure=\"WebBrowser_BeforeNavigate2\""), std::string::npos);
}

TEST(ProjectPathServiceTest, ResolvesRelativeNamesAgainstTheProject)
{
    // The project's form picks the separator: under /srv/panel the name's backslashes become
    // slashes, under D:\Panel they stay. A separator at the project's end is not doubled. Names
    // that start with a drive, a backslash or a slash come back unchanged, as does a relative name
    // when the project is empty. An empty name gives the project with a separator at its end.
    const struct {
        std::wstring project;
        std::wstring name;
        std::wstring translated;
    } cases[] = {
        {L"/srv/panel", L"Quorant\\Quorant.ini", L"/srv/panel/Quorant/Quorant.ini"},
        {L"/srv/panel/", L"Quorant\\Quorant.ini", L"/srv/panel/Quorant/Quorant.ini"},
        {L"/", L"Quorant\\Quorant.ini", L"/Quorant/Quorant.ini"},
        {L"D:\\Panel", L"Quorant\\Quorant.ini", L"D:\\Panel\\Quorant\\Quorant.ini"},
        {L"D:\\Panel\\", L"Quorant\\Quorant.ini", L"D:\\Panel\\Quorant\\Quorant.ini"},
        {L"/srv/panel", L"C:\\Quorant.ini", L"C:\\Quorant.ini"},
        {L"/srv/panel", L"\\Quorant.ini", L"\\Quorant.ini"},
        {L"/srv/panel", L"/etc/Quorant.ini", L"/etc/Quorant.ini"},
        {L"", L"Quorant\\Quorant.ini", L"Quorant\\Quorant.ini"},
        {L"/srv/panel", L"", L"/srv/panel/"},
    };
    for (const auto& c : cases) {
        ProjectPathService service(c.project);
        // The failure text narrows the wide strings character by character, which is right for
        // ASCII alone; a case with other characters would need a real conversion.
        EXPECT_EQ(service.translatePath(c.name), c.translated)
            << std::string(c.project.begin(), c.project.end()) << " + " << std::string(c.name.begin(), c.name.end());
    }
}

TEST(TextTableTest, ReadsKeysAndTexts)
{
    ScratchFolder scratch;
    const TextTable texts = TextTable::read(
        scratch.write("texts.json", R"({"@Quorant.0": "Ersatzteilkatalog", "1105": "Zurück", "exit": "Ende"})"));
    EXPECT_EQ(texts.text(L"@Quorant.0"), L"Ersatzteilkatalog");
    // The file holds the umlaut as bytes and the expected text as a wide character, so this checks
    // the decoding too.
    EXPECT_EQ(texts.text(L"1105"), L"Zurück");
    EXPECT_EQ(texts.text(L"exit"), L"Ende");
    // An unknown key gives no value, which a caller can tell from an empty text.
    EXPECT_EQ(texts.text(L"1106"), std::nullopt);

    // One text that is not a string refuses the whole table, and so does a top level that is not
    // an object.
    EXPECT_THROW(TextTable::read(scratch.write("bad.json", R"({"1105": 3})")), std::runtime_error);
    EXPECT_THROW(TextTable::read(scratch.write("list.json", "[]")), std::runtime_error);
}

TEST(StandInComponentsTest, CreatesComponentsOverTheSharedStore)
{
    ScratchFolder scratch;
    auto store = std::make_shared<ProcessVariableStore>();
    std::ostringstream console;
    StandInComponents components({store, scratch.path() / "errors.log", L"/srv/panel"}, console);

    // Written through the component and read from the store itself, which shows that the component
    // works on the store passed in and not on a copy.
    components.createProcessVariables()->write(processvar::OcxName, Variant::string(L"Quorant"));
    EXPECT_EQ(store->value(processvar::OcxName), Variant::string(L"Quorant"));
    EXPECT_EQ(components.createPathService()->translatePath(L"Quorant\\Quorant.ini"),
              L"/srv/panel/Quorant/Quorant.ini");
    components.createErrorReporter()->errMessage(9, L"Subscript out of range", L"Quorant", L"OpenIni", true);
    EXPECT_NE(readWhole(scratch.path() / "errors.log").find("procedure=\"OpenIni\""), std::string::npos);

    // A missing store is refused on construction, not at the first use of a component.
    EXPECT_THROW(StandInComponents({nullptr, {}, {}}, console), std::invalid_argument);
}

} // namespace
} // namespace quorant
