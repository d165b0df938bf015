/*
 * Runs the installation checker on copies of the demo installation, each broken in one way, and on
 * the demo itself. A table row holds a name, the edit that makes the mistake and the expected
 * findings; the parameterized test makes a fresh copy, applies the edit, checks the folder and
 * compares codes, exit code and text. The untouched demo is then checked at three screen widths
 * and has to give exit code 0 and no notes. The edits search for exact text of the demo files, so
 * a change there can make rows fail.
 */
#include "apps/check/check_options.h"
#include "apps/check/checker.h"
#include "apps/check/installation.h"
#include "testing/harness/scratch_folder.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace quorant::check {
namespace {

namespace fs = std::filesystem;
using harness::readWhole;
using harness::ScratchFolder;

// A copy of the demo installation in a scratch folder, to be broken.
class DemoCopy {
public:
    // The two parts keep their names in the copy, so a path relative to the demo's root means the
    // same file in both.
    DemoCopy()
    {
        for (const char* part : {"panel", "drives"})
            fs::copy(fs::path(QUORANT_DEMO_DIR) / part, scratch_.path() / part, fs::copy_options::recursive);
    }

    const fs::path& folder() const { return scratch_.path(); }
    fs::path file(const fs::path& relative) const { return scratch_.path() / relative; }
    void write(const fs::path& relative, const std::string& content) const { scratch_.write(relative, content); }
    // Replaces the first occurrence of a text in a file; the text must be there.
    void replace(const fs::path& relative, const std::string& from, const std::string& to) const
    {
        // The file is read and written in binary, so the searched text has to match its line ends
        // too; rows that take out or add a whole INI line therefore spell out CR LF.
        std::string content = readWhole(file(relative));
        const std::size_t at = content.find(from);
        // A failed ASSERT leaves only this method: the file stays as it was and the calling test
        // goes on with its checks.
        ASSERT_NE(at, std::string::npos) << from << " in " << relative;
        write(relative, content.replace(at, from.size(), to));
    }

private:
    ScratchFolder scratch_;
};

const fs::path Ini = "panel/Quorant/Quorant.ini";
const fs::path Texts = "panel/texts.json";
const fs::path Variables = "panel/variables/machine1.json";
const fs::path Footer = "panel/pictures/Footer";

// The format is given by name, so the content is PNG whatever the case of the file's extension.
// The function returns nothing because ASSERT_TRUE can only be used in a void function.
void writePng(const fs::path& file, int width = 96, int height = 96)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));
}

struct Mistake {
    const char* name;
    std::function<void(const DemoCopy&)> make;
    std::vector<std::string> codes; // each expected among the findings
    // Compared exactly. The same missing exit picture gives 2 when its width is the running one
    // and 1 when it belongs to another width.
    int exitCode;
    // Left empty, no text is looked for, so a row may end after its exit code.
    std::string text = {}; // expected in some finding's text
    std::optional<int> resolution = {};
};

// Has to stand before Mistakes, whose initializer reads it: within one file, objects at namespace
// scope are initialized in the order of their definition.
const bool svgReadable = QImageReader::supportedImageFormats().contains("svg");

// Each edit gets its own copy, so rows never build on one another. The searched texts are
// case-sensitive: the demo's INI file has F5=TRUE but F6=true, and a row has to use the spelling
// found there.
const std::vector<Mistake> Mistakes = {
    {"start.html for Start.html",
     [](const DemoCopy& d) {
         // Only the letter case of the name changes, so the row needs a file system that tells
         // Start.html and start.html apart.
         fs::rename(d.file("drives/D/Documentation/RT-250/Start.html"),
                    d.file("drives/D/Documentation/RT-250/start.html"));
     },
     {"start-page-case", "start-page-missing"},
     2,
     "RT-250/start.html differs from it only in letter case"},
    {"no INI file", [](const DemoCopy& d) { fs::remove(d.file(Ini)); }, {"ini-missing"}, 2},
    {"INI file with a byte-order mark",
     [](const DemoCopy& d) { d.write(Ini, "\xEF\xBB\xBF" + readWhole(d.file(Ini))); },
     {"ini-bom"},
     2,
     "section [Machine1] is never found"},
    {"F8 = TRUE", [](const DemoCopy& d) { d.replace(Ini, "F8=TRUE", "F8 = TRUE"); }, {"ini-ignored-line"}, 1},
    {"F6=TRUE ; forward",
     [](const DemoCopy& d) { d.replace(Ini, "F6=true", "F6=TRUE ; forward"); },
     {"ini-reads-false"},
     1,
     "the comment after it belongs to the value"},
    {"F5=yes", [](const DemoCopy& d) { d.replace(Ini, "F5=TRUE", "F5=yes"); }, {"ini-reads-false"}, 1},
    {"refresh.PNG for refresh.png",
     [](const DemoCopy& d) {
         // The file on disk ends in PNG and the entry asks for png; making both here leaves the
         // case of the extension as the only difference.
         writePng(d.file(Footer / "refresh.PNG"));
         d.replace(Ini, "Footer\\F_Refresh.gif", "Footer\\refresh.png");
     },
     {"picture-case"},
     2},
    {"an SVG picture",
     [](const DemoCopy& d) {
         d.write(Footer / "refresh.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"96\">"
                                         "<rect width=\"96\" height=\"96\"/></svg>\n");
         d.replace(Ini, "Footer\\F_Refresh.gif", "Footer\\refresh.svg");
     },
     // Where Qt's SVG plugin is installed the picture shows.
     {svgReadable ? "" : "picture-unreadable"},
     svgReadable ? 0 : 2},
    {"no exit picture for the running width",
     [](const DemoCopy& d) { fs::remove(d.file("panel/pictures/Standard/F_Exit_1024.gif")); },
     {"picture-missing"},
     2,
     "the exit picture for 1024 pixels",
     1024},
    {"no exit picture for another width",
     [](const DemoCopy& d) { fs::remove(d.file("panel/pictures/Standard/F_Exit_800.gif")); },
     {"picture-missing"},
     1},
    {"a text key typo",
     [](const DemoCopy& d) { d.replace(Texts, "\"1105\"", "\"1015\""); },
     {"text-missing"},
     1,
     "button 5 is on, but the texts have no \"1105\""},
    {"an invalid texts file",
     [](const DemoCopy& d) { d.replace(Texts, "\"Back\",", "\"Back\""); },
     {"texts-invalid"},
     2},
    {"a misspelled process variable",
     [](const DemoCopy& d) { d.replace(Variables, "parameter<.maschinenbez_1>", "parameter<.maschinenbez1>"); },
     {"variables-unknown-name", "failure-report"},
     2,
     "there is no process variable \"parameter<.maschinenbez_1>\""},
    {"a switched-on button without its [Footer] entry",
     [](const DemoCopy& d) { d.replace(Ini, "F7=Footer\\F_Stop.gif\r\n", ""); },
     {"ini-footer-missing", "message-box"},
     2,
     "Section [Footer] or Entry 'F7'"},
    {"a repeated entry",
     [](const DemoCopy& d) { d.replace(Ini, "F5=TRUE\r\n", "F5=TRUE\r\nF5=FALSE\r\n"); },
     {"ini-duplicate-entry"},
     1},
    {"a repeated section",
     [](const DemoCopy& d) { d.write(Ini, readWhole(d.file(Ini)) + "[Machine1]\nF1=TRUE\n"); },
     {"ini-duplicate-section"},
     1},
    {"a section no machine reaches",
     [](const DemoCopy& d) { d.write(Ini, readWhole(d.file(Ini)) + "[Machine3]\nF5=TRUE\n"); },
     {"ini-unreachable-section"},
     1},
    {"a blank after a section header",
     [](const DemoCopy& d) { d.replace(Ini, "[Footer]", "[Footer] "); },
     {"ini-not-a-header", "ini-footer-missing"},
     2},
    {"a comment after a picture name",
     [](const DemoCopy& d) { d.replace(Ini, "F5=Footer\\F_Back.gif", "F5=Footer\\F_Back.gif ; back"); },
     {"ini-trailing-comment", "picture-missing"},
     2},
    {"an entry before the first section",
     [](const DemoCopy& d) { d.write(Ini, "F5=TRUE\r\n" + readWhole(d.file(Ini))); },
     {"ini-ignored-line"},
     1,
     "stands before any section header"},
    {"a picture that is not square",
     [](const DemoCopy& d) {
         // 96 by 48 is twice as wide as high. The picture gets a name of its own and the entry is
         // pointed at it, so the demo's F_Back.gif stays untouched in the copy.
         writePng(d.file(Footer / "wide.png"), 96, 48);
         d.replace(Ini, "Footer\\F_Back.gif", "Footer\\wide.png");
     },
     {"picture-aspect"},
     1},
    {"a folder in place of the start page",
     [](const DemoCopy& d) {
         // The file has to go first, as no folder can be made under a name that a file still
         // holds.
         const fs::path page = d.file("drives/D/Documentation/RT-250/Start.html");
         fs::remove(page);
         fs::create_directory(page);
     },
     {"start-page-folder", "start-page-missing"},
     2},
    {"a syntax error in the variables file",
     [](const DemoCopy& d) { d.replace(Variables, "1280,", "1280"); },
     {"variables-syntax"},
     2,
     "line 3, column"},
    {"a screen width between the three",
     [](const DemoCopy& d) {
         // 1152 lies between 1024 and 1280, two of the widths the demo is checked at further down.
         d.replace(Variables, "\"parameter<.aufloesung>\": 1280", "\"parameter<.aufloesung>\": 1152");
     },
     {"resolution-unusual"},
     1},
    {"a machine count that does not convert",
     [](const DemoCopy& d) {
         // The key is part of the searched text so that the edit hits this value and not some
         // other 2 in the file, such as the one in 1280.
         d.replace(Variables, "\"parameter<.maschinenanzahl>\": 2", "\"parameter<.maschinenanzahl>\": \"two\"");
     },
     {"variables-conversion", "failure-report"},
     2},
};

// Holds nothing of its own; it hands one row of Mistakes to the test as its parameter.
class BrokenInstallation : public ::testing::TestWithParam<Mistake> {};

// A plain substring search that minds letter case, over the findings of all sections, ending at
// the first hit. Which section the finding stands in does not matter.
bool anyFindingContains(const Report& report, const std::string& text)
{
    for (const Section& section : report.sections) {
        for (const Finding& finding : section.findings) {
            if (finding.text.find(text) != std::string::npos)
                return true;
        }
    }
    return false;
}

TEST_P(BrokenInstallation, IsFoundWithItsExitCode)
{
    const Mistake& mistake = GetParam();
    // Must outlive the check, because the folder is deleted when the copy goes.
    const DemoCopy demo;
    mistake.make(demo);
    CheckOptions options;
    // Set by a single row, to 1024, where it decides which exit picture counts as the one in use;
    // the other rows leave it empty.
    options.resolution = mistake.resolution;
    const Report report = checkInstallation(installationOf(demo.folder(), options), options).report;
    // Findings beyond the listed codes do not fail a row by themselves, but the exit code below
    // has to match exactly.
    for (const std::string& code : mistake.codes) {
        // An empty code means that no finding is expected. The SVG row has one where Qt reads the
        // format, and is then judged by its exit code 0 alone.
        if (!code.empty()) {
            EXPECT_TRUE(report.has(code)) << code << "\n" << report.text();
        }
    }
    EXPECT_EQ(report.exitCode(), mistake.exitCode) << report.text();
    if (!mistake.text.empty()) {
        EXPECT_TRUE(anyFindingContains(report, mistake.text)) << mistake.text << "\n" << report.text();
    }
}

// GoogleTest allows only letters, digits and underscores in these names, and they must differ
// within the suite: "F8 = TRUE" becomes F8___TRUE. Two rows that differ only in punctuation would
// clash.
std::string nameOf(const ::testing::TestParamInfo<Mistake>& info)
{
    std::string name;
    // The cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold.
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Mistakes, BrokenInstallation, ::testing::ValuesIn(Mistakes), nameOf);

// The parameter is the screen width in pixels.
class DemoInstallation : public ::testing::TestWithParam<int> {};

TEST_P(DemoInstallation, ChecksCleanForBothMachines)
{
    CheckOptions options;
    options.resolution = GetParam();
    // The demo is checked in place here, not as a copy, since nothing is changed in it.
    const CheckResult result = checkInstallation(installationOf(QUORANT_DEMO_DIR, options), options);
    // ASSERT, because the next lines index both machines and must not run with fewer.
    ASSERT_EQ(result.machines.size(), 2u);
    EXPECT_EQ(result.machines[0].designation, "PX-400");
    EXPECT_EQ(result.machines[1].designation, "RT-250");
    EXPECT_EQ(result.report.exitCode(), 0) << result.report.text();
    // Counted apart from the exit code, so that a mere note fails the test too.
    EXPECT_EQ(result.report.count(Severity::Note), 0) << result.report.text();
    // The heading shows the start page's title once it has loaded.
    const auto startPage = std::find_if(result.report.sections.begin(), result.report.sections.end(),
                                        [](const Section& s) { return s.title == "Machine 2 \"RT-250\": start page"; });
    // Guards the dereference that follows; the same is done for the heading.
    ASSERT_NE(startPage, result.report.sections.end());
    const auto heading = std::find_if(startPage->facts.begin(), startPage->facts.end(),
                                      [](const auto& fact) { return fact.first == "heading after load"; });
    ASSERT_NE(heading, startPage->facts.end());
    // The fact's value carries its own quotation marks around the title, so they are part of the
    // comparison.
    EXPECT_EQ(heading->second, "\"RT-250 Rotary Indexing Table \u2013 Spare parts catalogue\"");
}

INSTANTIATE_TEST_SUITE_P(Resolutions, DemoInstallation, ::testing::Values(1280, 1024, 800));

} // namespace
} // namespace quorant::check
