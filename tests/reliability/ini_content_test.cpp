// Hostile machine INI files: whatever bytes the file holds, the show
// reads what it can, reports only a file too long for the line table, and
// the next show reads the file afresh.

#include "footer_calls.h"
#include "report_expectations.h"
#include "testing/harness/good_world.h"

#include <random>

namespace quorant::reliability {

using harness::goodIniText;
using harness::goodWorld;
using harness::IniFile;
using harness::IniName;
using harness::StartPage;
namespace {

std::string bytesOf(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& b : bytes)
        b = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Line 1 the header, line 2 the flag, filler, then "[Footer]" and the
// picture on the last of lineCount lines.
std::string fileOfLines(int lineCount)
{
    std::string text = "[Machine1]\r\nF6=TRUE\r\n";
    for (int line = 3; line <= lineCount - 2; ++line)
        text += "filler line " + std::to_string(line) + "\r\n";
    return text + "[Footer]\r\nF6=last.gif\r\n";
}

const std::string Mebibyte(1 << 20, 'x');

struct IniCase {
    const char* name;
    std::string content;
    std::map<int, std::string> pictures; // buttons switched on, with their picture
    std::vector<Expected> reports;       // over the life's two shows
};

void PrintTo(const IniCase& c, std::ostream* out) { *out << c.name; }

const std::vector<IniCase>& cases()
{
    using namespace std::string_literals;
    static const std::vector<IniCase> table{
        // NUL is a character like any other: in a value it stays there.
        {"NulBytes",
         "[Machine1]\r\nF5=TR\0UE\r\nF6=TRUE\r\nF7\0=TRUE\r\n[Footer]\r\nF6=F_\0Forward.gif\r\nF7=F_Stop.gif\r\n"s,
         {{6, "F_\0Forward.gif"s}},
         {}},
        {"BinaryData", bytesOf(64 * 1024, 6), {}, {}},
        {"BinaryDataBeforeTheSections", bytesOf(64 * 1024, 7) + "\r\n" + goodIniText(), GoodPictures, {}},
        {"OneMebibyteLines",
         Mebibyte + "\r\n[Machine1]\r\nF5=" + Mebibyte + "\r\nF6=TRUE\r\n[Footer]\r\nF6=" + Mebibyte + ".gif\r\n",
         {{6, Mebibyte + ".gif"}},
         {}},
        // Each byte that does not decode in UTF-8 is its Latin-1 character;
        // the file ends inside a character.
        {"BytesThatDoNotDecode",
         "[Machine1]\r\nF5=TRU\xC3\r\nF6=TRUE\r\nF7=TRUE\r\nF8\xFF=TRUE\r\n"
         "[Footer]\r\nF6=F_\xFF\xFE\xE4.gif\r\nF7=\xE2\x82",
         {{6, "F_\u00ff\u00fe\u00e4.gif"}, {7, "\u00e2\u0082"}},
         {}},
        {"FiveThousandLines", fileOfLines(5000), {{6, "last.gif"}}, {}},
        // Line 5001 does not fit the table: one report per show, and then
        // no line is visible.
        {"FiveThousandAndOneLines", fileOfLines(5001), {}, {{"UserControl_Show", 9, 2}}},
    };
    return table;
}

class IniContentTest : public ::testing::TestWithParam<IniCase> {};

TEST_P(IniContentTest, TheShowReadsWhatItCanAndTheControlGoesOn)
{
    const IniCase& c = GetParam();
    fake::FakeWorld world = goodWorld();
    world.files[IniFile].content = c.content;
    ControlLife life(world);
    life.fullLife();

    EXPECT_TRUE(reportsAre(life.reports(), c.reports));
    EXPECT_TRUE(everyFailureReported(life));
    EXPECT_EQ(pictures(life), c.pictures);
    EXPECT_EQ(activeButtons(life), withExitButton(c.pictures));
    EXPECT_EQ(textIndexCount(life), 20) << "all ten text numbers at both shows";
    EXPECT_TRUE(life.calls("messagebox").empty()) << "every used button has its picture entry";
    EXPECT_FALSE(life.state().ini.lines.IniOpen);

    EXPECT_EQ(life.checkStillWorking(), "");
    EXPECT_TRUE(readsTheRepairedFile(life));
}

INSTANTIATE_TEST_SUITE_P(Table, IniContentTest, ::testing::ValuesIn(cases()),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace quorant::reliability
