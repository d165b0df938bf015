// quorant-check reads the machine INI file by the reader's own line rules:
// the check finds a section and its entry exactly where the reader does,
// whatever stands around the brackets and the "=".
#include "apps/check/ini_analysis.h"
#include "apps/check/report.h"
#include "ini/ini_file_reader.h"
#include "ini/ini_search.h"
#include "testing/fake/fake_file_system.h"
#include "testing/fake/trace_log.h"

#include <gtest/gtest.h>

namespace quorant::check {
namespace {

struct LineCase {
    const char* name;
    const char* header;
    const char* entry;
};

const LineCase Cases[] = {
    {"the header and entry as written", "[Machine1]", "F5=TRUE"},
    {"another letter case", "[mAcHiNe1]", "f5=TRUE"},
    {"a blank before the header", " [Machine1]", "F5=TRUE"},
    {"a tab before the header", "\t[Machine1]", "F5=TRUE"},
    {"a blank after the header", "[Machine1] ", "F5=TRUE"},
    {"blanks inside the brackets", "[ Machine1 ]", "F5=TRUE"},
    {"a second closing bracket", "[Machine1]]", "F5=TRUE"},
    {"a comment after the header", "[Machine1] ; first", "F5=TRUE"},
    {"a blank before the entry's name", "[Machine1]", " F5=TRUE"},
    {"a tab after the entry's name", "[Machine1]", "F5\t=TRUE"},
    {"blanks around the value", "[Machine1]", "F5= TRUE "},
    {"a second equals sign", "[Machine1]", "F5==TRUE"},
    {"no equals sign", "[Machine1]", "F5 TRUE"},
};

class IniLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(IniLines, AreTakenAsTheReaderTakesThem)
{
    const LineCase& c = GetParam();
    // Probe, a plain entry, shows whether the reader finds the section.
    const std::string text = std::string(c.header) + "\r\n" + c.entry + "\r\nProbe=1\r\n";

    fake::FakeWorld world;
    world.files[L"Quorant.ini"] = fake::FakeFile{text};
    fake::TraceLog log;
    fake::FakeFileSystem files(world, log);
    IniState ini;
    ini.IniLineCount = readIniLines(*files.openForReading(L"Quorant.ini"), ini);
    const bool readerFindsSection = findIniValue(ini, L"Machine1", L"Probe").has_value();
    const std::optional<std::string_view> button = findIniValue(ini, L"Machine1", L"F5");
    const bool readerSwitchesOn = button && isTrueWord(ini, *button);

    Report report;
    const IniSections seen = analyseIniFile(text, L"Quorant.ini", 1, report.section("INI file"));
    EXPECT_EQ(seen.found.contains(L"MACHINE1"), readerFindsSection) << report.text();
    // The file has no [Footer]: a button the check takes as switched on is
    // one it says has no picture entry.
    EXPECT_EQ(report.has("ini-footer-missing"), readerSwitchesOn) << report.text();
}

INSTANTIATE_TEST_SUITE_P(Lines, IniLines, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<LineCase>& param) {
                             std::string name;
                             for (const char ch : std::string(param.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

} // namespace
} // namespace quorant::check
