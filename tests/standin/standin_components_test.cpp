#include "standin/error_log.h"
#include "standin/project_path_service.h"
#include "standin/standin_components.h"
#include "standin/text_table.h"
#include "testing/harness/scratch_folder.h"

#include <quorant/process_variable_names.h>

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace quorant {
namespace {

using harness::readWhole;
using harness::ScratchFolder;

TEST(ErrorLogTest, WritesOneLinePerReportToTheConsoleAndTheLog)
{
    ScratchFolder scratch;
    const auto file = scratch.path() / "state/quorant/errors.log";
    std::ostringstream console;
    {
        ErrorLog log(file, console);
        log.errMessage(13, L"Type mismatch", L"Quorant", L"UserControl_Initialize", true);
        // The line break and the quotes in this description have to come out escaped, otherwise
        // one report would spread over two lines.
        log.errMessage(-2147467259, L"Automation error\nsecond \"line\"", L"Quorant", L"HoleAufloesung", false);
        log.closeMe();
        // After closeMe a report no longer reaches the file but still reaches the console, hence
        // two reports in the file and three lines on the console below.
        log.errMessage(6, L"Overflow", L"Quorant", L"UserControl_Show", false);
    }
    // Captures what follows the timestamp, whose value changes from run to run. The dot does not
    // match a line break, so each match covers exactly one line.
    const std::regex line("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3} (.*)\n");
    const std::string logged = readWhole(file);
    std::vector<std::string> reports;
    for (auto it = std::sregex_iterator(logged.begin(), logged.end(), line); it != std::sregex_iterator(); ++it)
        reports.push_back((*it)[1]);
    // Has to be an assertion that ends the test, since the next checks index into the vector.
    ASSERT_EQ(reports.size(), 2u) << logged << "(the report after CloseMe goes to the console only)";
    EXPECT_EQ(reports[0], "number=13 description=\"Type mismatch\" source=\"Quorant\" "
                          "procedure=\"UserControl_Initialize\" first-call=true");
    EXPECT_EQ(reports[1], "number=-2147467259 description=\"Automation error\\nsecond \\\"line\\\"\" "
                          "source=\"Quorant\" procedure=\"HoleAufloesung\" first-call=false");
    const std::string shown = console.str();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 3);
    EXPECT_NE(shown.find("procedure=\"UserControl_Show\""), std::string::npos);
}

TEST(ErrorLogTest, ALogThatCannotBeOpenedLeavesTheConsole)
{
    ScratchFolder scratch;
    // A plain file takes the name that the log path needs as a folder, so errors.log cannot be
    // opened below it.
    scratch.write("blocked", "a file where the folder should be");
    std::ostringstream console;
    ErrorLog log(scratch.path() / "blocked/errors.log", console);
    log.errMessage(5, L"Invalid procedure call or argument", L"Quorant", L"HoleOCXNamen", true);
    EXPECT_NE(console.str().find("cannot be opened"), std::string::npos);
    EXPECT_NE(console.str().find("procedure=\"HoleOCXNamen\""), std::string::npos);
}

TEST(ProjectPathServiceTest, ResolvesRelativeNamesAgainstTheProject)
{
    // The project path decides the separator: under /srv/panel the backslashes of the name become
    // slashes, under D:\Panel they stay. A separator at the end of the project is not doubled.
    // Names starting with a drive, a backslash or a slash come back unchanged, as does any name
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
        // The failure text narrows the paths character by character, which is enough because all
        // paths in the table are ASCII.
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
    EXPECT_EQ(texts.text(L"1105"), L"Zurück");
    EXPECT_EQ(texts.text(L"exit"), L"Ende");
    // An unknown key gives no value instead of an empty text, so callers can tell the two apart.
    EXPECT_EQ(texts.text(L"1106"), std::nullopt);

    // A single entry that is not a string makes the whole read fail, and so does a root that is
    // not an object.
    EXPECT_THROW(TextTable::read(scratch.write("bad.json", R"({"1105": 3})")), std::runtime_error);
    EXPECT_THROW(TextTable::read(scratch.write("list.json", "[]")), std::runtime_error);
}

TEST(StandInComponentsTest, CreatesComponentsOverTheSharedStore)
{
    ScratchFolder scratch;
    auto store = std::make_shared<ProcessVariableStore>();
    std::ostringstream console;
    StandInComponents components({store, scratch.path() / "errors.log", L"/srv/panel"}, console);

    // Written through the component but read from the store itself, which proves that both work on
    // the same variables.
    components.createProcessVariables()->write(processvar::OcxName, Variant::string(L"Quorant"));
    EXPECT_EQ(store->value(processvar::OcxName), Variant::string(L"Quorant"));
    EXPECT_EQ(components.createPathService()->translatePath(L"Quorant\\Quorant.ini"),
              L"/srv/panel/Quorant/Quorant.ini");
    components.createErrorReporter()->errMessage(9, L"Subscript out of range", L"Quorant", L"OpenIni", true);
    // The file is read while the components still exist and without a closeMe, so a report must be
    // on disk as soon as it has been made.
    EXPECT_NE(readWhole(scratch.path() / "errors.log").find("procedure=\"OpenIni\""), std::string::npos);

    EXPECT_THROW(StandInComponents({nullptr, {}, {}}, console), std::invalid_argument);
}

} // namespace
} // namespace quorant
