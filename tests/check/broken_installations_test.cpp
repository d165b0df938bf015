/*
 * Breaks a scratch copy of the demo installation in one way at a time and checks that the checker
 * reports the mistake with the right exit code. Each row of a table carries a function that spoils
 * the copy and the codes, exit code and text to expect; some add a screen width or changed
 * options. The parameterised test makes a fresh copy for each row, spoils it, runs the check and
 * compares. A second test runs the check on the unbroken demo at three widths and expects exit
 * code 0 without notes, the baseline on which the rows' own results rest.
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
    // The scratch folder is a member and so exists before this body runs. The demo folder itself
    // is only read, which lets tests share it.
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
        // The whole file is read and written back, so the new text may be shorter or longer than
        // the old one. Line ends count in the search: rows that remove or repeat an INI line
        // include its "\r\n".
        std::string content = readWhole(file(relative));
        const std::size_t at = content.find(from);
        // A fatal assertion leaves only this function, so the test goes on with the file
        // unchanged, but it is already marked as failed. This catches a row whose text has gone
        // from the demo.
        ASSERT_NE(at, std::string::npos) << from << " in " << relative;
        write(relative, content.replace(at, from.size(), to));
    }

private:
    ScratchFolder scratch_;
};

// These paths are relative to the root of the copy; DemoCopy::file() makes them absolute.
const fs::path Ini = "panel/Quorant/Quorant.ini";
const fs::path Texts = "panel/texts.json";
const fs::path Variables = "panel/variables/machine1.json";
const fs::path Footer = "panel/pictures/Footer";

// The format is named outright, so the file is a PNG whatever the case of its extension. The
// default size is square; the row on picture-aspect passes another one.
void writePng(const fs::path& file, int width = 96, int height = 96)
{
    QImage picture(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));
}

// One row of the table. The members from text on have defaults, so a row may end after its exit
// code.
struct Mistake {
    const char* name;
    // Changes files on disk only; the DemoCopy object itself stays const.
    std::function<void(const DemoCopy&)> make;
    // Further findings do not fail the test. An empty string is skipped, so a row with just ""
    // rests on its exit code.
    std::vector<std::string> codes; // each expected among the findings
    // Must match exactly. 0 does not mean that nothing was found: the rows for page-orphan and
    // document-inline expect a finding together with 0.
    int exitCode;
    // Left empty, no text is looked for.
    std::string text = {}; // expected in some finding's text
    // The screen width to check for; without a value the option stays unset.
    std::optional<int> resolution = {};
    // Changes to the options, such as a drive of the command line.
    std::function<void(const DemoCopy&, CheckOptions&)> options = {};
};

// The folder that the findings call D:\Documentation\RT-250, since drives/D stands for drive D:.
const fs::path RtPages = "drives/D/Documentation/RT-250";

// The INI file's text in a wide encoding, as Windows' editors save it.
std::string wideText(const std::string& text, int width, bool bigEndian, bool mark)
{
    // Each byte of the text becomes one unit of width bytes, without decoding UTF-8 first, so the
    // text is taken as Latin-1.
    std::string bytes;
    const auto put = [&](unsigned code) {
        for (int i = 0; i < width; ++i) {
            // Picks the byte to write next. For 0xFEFF with width 2, little-endian shifts by 0 and
            // then 8 and gives FF FE, big-endian gives FE FF; with width 4 little-endian gives FF
            // FE 00 00.
            const int shift = 8 * (bigEndian ? width - 1 - i : i);
            bytes += static_cast<char>((code >> shift) & 0xFF);
        }
    };
    if (mark)
        put(0xFEFF);
    // Without the cast, a byte above 0x7F could be negative as a char and fill the upper bytes of
    // its unit with ones.
    for (const char c : text)
        put(static_cast<unsigned char>(c));
    return bytes;
}

// The table below reads this while it is being built, so it must be defined first; otherwise its
// SVG row would see false.
const bool svgReadable = QImageReader::supportedImageFormats().contains("svg");

// The values of a row follow the order of Mistake's members. Rows cannot affect each other, as
// each is applied to a copy of its own, so they may be added or moved freely as long as their
// names stay distinct.
const std::vector<Mistake> Mistakes = {
    {"start.html for Start.html",
     [](const DemoCopy& d) {
         // Needs a file system that tells upper from lower case. Two findings are expected: the
         // page is missing, and a file with nearly its name explains why.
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
    // The footer drops spaces only: a tab is a picture's name, and the
    // button is on with a blank face.
    {"a tab as the [Footer] picture",
     [](const DemoCopy& d) { d.replace(Ini, "F5=Footer\\F_Back.gif", "F5=\t"); },
     {"picture-missing"},
     2},
    // Only the name the control builds is a machine's section.
    {"[Machine01] for [Machine1]",
     [](const DemoCopy& d) { d.replace(Ini, "[Machine1]", "[Machine01]"); },
     {"ini-machine-missing"},
     2},
    {"refresh.PNG for refresh.png",
     [](const DemoCopy& d) {
         // The file ends in .PNG while the INI entry below asks for .png, so only the case of the
         // extension is wrong.
         writePng(d.file(Footer / "refresh.PNG"));
         d.replace(Ini, "Footer\\F_Refresh.gif", "Footer\\refresh.png");
     },
     {"picture-case"},
     2},
    {"an SVG picture",
     [](const DemoCopy& d) {
         // The drawing is square, so where SVG can be read no picture-aspect finding spoils the
         // expected exit code 0.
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
         // Twice as wide as it is high. The picture exists and can be read, so only its shape is
         // at fault.
         writePng(d.file(Footer / "wide.png"), 96, 48);
         d.replace(Ini, "Footer\\F_Back.gif", "Footer\\wide.png");
     },
     {"picture-aspect"},
     1},
    {"a folder in place of the start page",
     [](const DemoCopy& d) {
         // The file has to go first, as a folder cannot be made under a name that a file holds.
         // The path then exists but is no page, hence a finding for the folder as well as one for
         // the missing page.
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
         // 1152 lies between 1024 and 1280. It is a valid number, so the finding concerns the
         // width and not the conversion.
         d.replace(Variables, "\"parameter<.aufloesung>\": 1280", "\"parameter<.aufloesung>\": 1152");
     },
     {"resolution-unusual"},
     1},
    {"a machine count that does not convert",
     [](const DemoCopy& d) {
         // The file stays valid JSON; only the type is wrong, which must give variables-conversion
         // and not variables-syntax.
         d.replace(Variables, "\"parameter<.maschinenanzahl>\": 2", "\"parameter<.maschinenanzahl>\": \"two\"");
     },
     {"variables-conversion", "failure-report"},
     2},
    {"[Machine1] deleted",
     [](const DemoCopy& d) { d.replace(Ini, "[Machine1]\r\n", ""); },
     {"ini-machine-missing"},
     2,
     "the reader finds no section [Machine1]"},
    {"a blank inside a machine's header",
     [](const DemoCopy& d) { d.replace(Ini, "[Machine1]", "[Machine1 ]"); },
     {"ini-machine-missing", "ini-not-a-header"},
     2,
     "the blanks inside the brackets belong to its name"},
    {"a blank before a machine's header",
     [](const DemoCopy& d) { d.replace(Ini, "[Machine2]", " [Machine2]"); },
     {"ini-machine-missing", "ini-not-a-header"},
     2,
     "nothing may stand before the '['"},
    {"INI file as UTF-16 with byte-order mark",
     [](const DemoCopy& d) { d.write(Ini, wideText(readWhole(d.file(Ini)), 2, false, true)); },
     {"ini-encoding", "ini-machine-missing"},
     2,
     "UTF-16 little-endian with byte-order mark"},
    {"INI file as UTF-16 big-endian without byte-order mark",
     [](const DemoCopy& d) { d.write(Ini, wideText(readWhole(d.file(Ini)), 2, true, false)); },
     {"ini-encoding"},
     2,
     "save the file as ANSI or UTF-8"},
    {"INI file as UTF-32",
     [](const DemoCopy& d) { d.write(Ini, wideText(readWhole(d.file(Ini)), 4, false, true)); },
     {"ini-encoding"},
     2,
     "UTF-32 little-endian"},
    {"an INI file that is a folder",
     [](const DemoCopy& d) {
         // The name still exists afterwards, yet the expected code is the one for a missing file,
         // with a text that tells the folder apart.
         fs::remove(d.file(Ini));
         fs::create_directory(d.file(Ini));
     },
     {"ini-missing"},
     2,
     "Quorant.ini is a folder"},
    {"a texts file that is a folder",
     [](const DemoCopy& d) {
         fs::remove(d.file(Texts));
         fs::create_directory(d.file(Texts));
     },
     {"texts-invalid"},
     2,
     "texts.json is a folder"},
    {"a drive whose folder does not exist",
     [](const DemoCopy&) {},
     {"drive-missing", "start-page-missing"},
     2,
     "of drive D: does not exist, so no page on that drive can be found",
     {},
     [](const DemoCopy& d, CheckOptions& options) {
         // Nothing in the copy is broken: drives/D is still there, but the option points D: to a
         // folder that was never made. The path lies in the scratch folder, so it cannot exist by
         // chance.
         options.drives[QLatin1Char('D')] = QString::fromStdString((d.folder() / "no-such-folder").string());
     }},
    {"a start page that is a link to itself",
     [](const DemoCopy& d) {
         const fs::path page = d.file(RtPages / "Start.html");
         fs::remove(page);
         // A relative target is resolved from the link's own folder, so the link leads to itself
         // and opening it fails although the name is there. The expected text stops at the opening
         // bracket, leaving what follows unchecked.
         fs::create_symlink("Start.html", page);
     },
     {"start-page-unreadable", "failure-report", "page-unreadable"},
     2,
     "Bad file name or number: D:\\Documentation\\RT-250\\Start.html ("},
    {"a comment in the variables file",
     [](const DemoCopy& d) { d.replace(Variables, "{", "{\n  // the demo's first machine"); },
     {"variables-syntax"},
     2,
     "line 2, column 3: not valid JSON; the viewer does not start ([json.exception.parse_error.101] parse error at "
     "line 2, column 3"},
    // The catalogue's pages.
    {"a page without a title",
     [](const DemoCopy& d) {
         // The text must match the demo page byte for byte, including the middle dot and the dash
         // in UTF-8.
         d.replace(RtPages / "group-20.html", "<title>RT-250 · Assembly 20 – Table plate and main bearing</title>", "");
     },
     {"page-no-title"},
     1,
     "group-20.html has no <title>, so the heading shows its file name \"group-20.html\""},
    {"a renamed page",
     [](const DemoCopy& d) { fs::rename(d.file(RtPages / "group-30.html"), d.file(RtPages / "Group-30.html")); },
     {"reference-case", "page-orphan"},
     1,
     "D:\\Documentation\\RT-250\\group-30.html, which does not exist, but Group-30.html differs from it only "
     "in letter case"},
    {"a link to a page that is not there",
     [](const DemoCopy& d) { d.replace(RtPages / "index.html", "</main>", "<a href=\"group-40.html\">40</a></main>"); },
     {"reference-missing"},
     1,
     "the link \"group-40.html\" leads to D:\\Documentation\\RT-250\\group-40.html, which does not exist; the "
     "panel shows \"Page not found\""},
    {"an anchor that names no element",
     [](const DemoCopy& d) { d.replace(RtPages / "maintenance.html", "group-30.html#pos-9", "group-30.html#pos-90"); },
     {"anchor-missing"},
     1,
     "\"group-30.html#pos-90\" names no element of D:\\Documentation\\RT-250\\group-30.html"},
    {"an anchor on the page itself that names no element",
     [](const DemoCopy& d) { d.replace(RtPages / "group-10.html", "href=\"#pos-9\"", "href=\"#pos-99\""); },
     {"anchor-missing"},
     1,
     "\"#pos-99\" names no element of D:\\Documentation\\RT-250\\group-10.html"},
    {"a picture of a page that is not there",
     [](const DemoCopy& d) { d.replace(RtPages / "documents.html", "</main>", "<img src=\"img/plate.png\"></main>"); },
     {"reference-missing"},
     1,
     "the picture \"img/plate.png\""},
    {"a picture of the stylesheet that is not there",
     [](const DemoCopy& d) {
         // The rule is appended at the end, and the expected text names its line, 644. Adding or
         // removing lines in the demo's catalogue.css moves that number.
         d.write(RtPages / "catalogue.css",
                 readWhole(d.file(RtPages / "catalogue.css")) + "\nbody { background: url('paper.png'); }\n");
     },
     {"reference-missing"},
     1,
     "D:\\Documentation\\RT-250\\catalogue.css line 644: the picture \"paper.png\""},
    {"a stylesheet that is not there",
     [](const DemoCopy& d) { d.replace(RtPages / "group-10.html", "href=\"catalogue.css\"", "href=\"style.css\""); },
     {"reference-missing"},
     1,
     "the page is drawn without it"},
    {"a link to a host the policy refuses",
     [](const DemoCopy& d) {
         d.replace(RtPages / "documents.html", "</main>", "<a href=\"https://docs.example.com/rt250\">web</a></main>");
     },
     {"reference-refused"},
     1,
     "the browser setting allowedHosts would allow it with \"docs.example.com\""},
    {"a mail link",
     [](const DemoCopy& d) {
         // Unlike the web link above, this is refused by its scheme, and the text must say that no
         // setting helps.
         d.replace(RtPages / "documents.html", "</main>", "<a href=\"mailto:service@example.com\">mail</a></main>");
     },
     {"reference-refused"},
     1,
     "no setting allows mailto: addresses"},
    {"a file outside the drives",
     [](const DemoCopy& d) {
         // Four steps up lead from RT-250 over Documentation, D and drives to the root of the
         // copy. The file is really there, so the link must be refused and not reported as
         // missing.
         d.replace(RtPages / "documents.html", "</main>", "<a href=\"../../../../panel/texts.json\">texts</a></main>");
     },
     {"reference-refused"},
     1,
     "the browser setting allowedFolders would allow it with"},
    {"a link to a drive path",
     [](const DemoCopy& d) {
         // The doubled backslashes are C++ escapes; the page holds
         // D:\Documentation\RT-250\index.html. That page exists, so the form of the address alone
         // is at fault.
         d.replace(RtPages / "documents.html", "</main>",
                   "<a href=\"D:\\Documentation\\RT-250\\index.html\">index</a></main>");
     },
     {"reference-refused"},
     1,
     "a path with a drive letter is no address for the browser"},
    {"a PDF document",
     [](const DemoCopy& d) {
         // The file is written so that the link has a target; otherwise the finding would be
         // reference-missing.
         d.write(RtPages / "manual.pdf", "%PDF-1.4\n%%EOF\n");
         d.replace(RtPages / "documents.html", "</main>", "<a href=\"manual.pdf\">manual</a></main>");
     },
     {"document-inline"},
     0,
     "is a PDF document, which the panel shows inline"},
    {"a document the browser cannot show",
     [](const DemoCopy& d) {
         d.write(RtPages / "parts.xlsx", "PK");
         d.replace(RtPages / "documents.html", "</main>", "<a href=\"parts.xlsx\">parts</a></main>");
     },
     {"document-refused"},
     1,
     "This document cannot be shown on this panel"},
    {"a link written with backslashes, which the engine reads as slashes",
     [](const DemoCopy& d) {
         // Goes up one folder and back into the same one, to a page that exists. Were the
         // backslashes not read as slashes, the link would lead nowhere and the exit code would
         // not be 0.
         d.replace(RtPages / "documents.html", "</main>", "<a href=\"..\\RT-250\\index.html\">index</a></main>");
     },
     {""},
     0},
    {"a page without a title shown only in a frame",
     [](const DemoCopy& d) {
         // The same lack of a title gives exit code 1 in the row for page-no-title; here 0 shows
         // that a page seen only in a frame needs none.
         d.write(RtPages / "drawing.html", "<p>drawing</p>\n");
         d.replace(RtPages / "documents.html", "</main>", "<iframe src=\"drawing.html\"></iframe></main>");
     },
     {""},
     0},
    {"a page without a title shown in a frame and linked as well",
     [](const DemoCopy& d) {
         d.write(RtPages / "drawing.html", "<p>drawing</p>\n");
         d.replace(RtPages / "documents.html", "</main>", "<iframe src=\"drawing.html\"></iframe></main>");
         // The only difference from the row before: the ordinary link makes the title matter, and
         // the exit code rises from 0 to 1.
         d.replace(RtPages / "maintenance.html", "</main>", "<a href=\"drawing.html\">drawing</a></main>");
     },
     {"page-no-title"},
     1,
     "drawing.html has no <title>"},
    {"a page nothing links to",
     [](const DemoCopy& d) { d.write(RtPages / "old/group-40.html", "<title>old</title>\n"); },
     {"page-orphan"},
     0,
     "D:\\Documentation\\RT-250\\old\\group-40.html is reached from no page"},
};

class BrokenInstallation : public ::testing::TestWithParam<Mistake> {};

// Looks for the text as a part of any finding in any section. It does not tie the text to one of
// the row's codes.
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
    // Lives until the end of the test, so the files are still there while the report is compared.
    const DemoCopy demo;
    mistake.make(demo);
    CheckOptions options;
    options.resolution = mistake.resolution;
    // Most rows leave the function empty, and calling an empty std::function throws. It runs after
    // the width is set, so a row may change that too.
    if (mistake.options)
        mistake.options(demo, options);
    // The same options go to both calls, so that a changed drive counts when the installation is
    // located and when it is checked.
    const Report report = checkInstallation(installationOf(demo.folder(), options), options).report;
    for (const std::string& code : mistake.codes) {
        if (!code.empty()) {
            // Not fatal, so one run shows all missing codes and the exit code, each with the whole
            // report.
            EXPECT_TRUE(report.has(code)) << code << "\n" << report.text();
        }
    }
    // Also catches side effects: an unexpected finding that changes the exit code fails the row
    // even if all its codes are there.
    EXPECT_EQ(report.exitCode(), mistake.exitCode) << report.text();
    if (!mistake.text.empty()) {
        EXPECT_TRUE(anyFindingContains(report, mistake.text)) << mistake.text << "\n" << report.text();
    }
}

// GoogleTest allows only letters, digits and underscores in a parameter's name and wants each to
// be unique. "F5=yes" becomes F5_yes, so two names that differ only in punctuation would clash.
std::string nameOf(const ::testing::TestParamInfo<Mistake>& info)
{
    std::string name;
    // The cast is needed because std::isalnum is undefined for a negative char.
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// A row can be run alone by its full name, such as
// Mistakes/BrokenInstallation.IsFoundWithItsExitCode/F5_yes.
INSTANTIATE_TEST_SUITE_P(Mistakes, BrokenInstallation, ::testing::ValuesIn(Mistakes), nameOf);

// The parameter is the screen width in pixels.
class DemoInstallation : public ::testing::TestWithParam<int> {};

TEST_P(DemoInstallation, ChecksCleanForBothMachines)
{
    CheckOptions options;
    options.resolution = GetParam();
    // Checks the demo folder itself, not a copy, as nothing is changed here.
    const CheckResult result = checkInstallation(installationOf(QUORANT_DEMO_DIR, options), options);
    // Fatal, because the next lines index both machines.
    ASSERT_EQ(result.machines.size(), 2u);
    EXPECT_EQ(result.machines[0].designation, "PX-400");
    EXPECT_EQ(result.machines[1].designation, "RT-250");
    EXPECT_EQ(result.report.exitCode(), 0) << result.report.text();
    // Exit code 0 alone would let notes pass, so they are counted as well.
    EXPECT_EQ(result.report.count(Severity::Note), 0) << result.report.text();
    // The heading shows the start page's title once it has loaded.
    const auto startPage = std::find_if(result.report.sections.begin(), result.report.sections.end(),
                                        [](const Section& s) { return s.title == "Machine 2 \"RT-250\": start page"; });
    // Fatal, because the iterator is dereferenced next. A changed section title ends the test
    // here.
    ASSERT_NE(startPage, result.report.sections.end());
    const auto heading = std::find_if(startPage->facts.begin(), startPage->facts.end(),
                                      [](const auto& fact) { return fact.first == "heading after load"; });
    ASSERT_NE(heading, startPage->facts.end());
    EXPECT_EQ(heading->second, "\"RT-250 Rotary Indexing Table \u2013 Spare parts catalogue\"");
}

// The width decides which exit picture is needed, so each width is checked on its own.
INSTANTIATE_TEST_SUITE_P(Resolutions, DemoInstallation, ::testing::Values(1280, 1024, 800));

} // namespace
} // namespace quorant::check
