#include "ini_reader_test.h"

#include <vector>

namespace quorant::ini_test {
namespace {

using namespace std::string_literals;

struct LineEndCase {
    const char* rule;
    std::string file;
    std::int16_t lineCount;
    std::wstring entry; // looked up in section A when not empty
    std::wstring value;
};

const std::vector<LineEndCase> lineEndCases = {
    {"empty file has no lines", "", 0, L"", L""},
    {"last line without terminator", "[A]", 1, L"", L""},
    {"final terminator adds no line", "[A]\r\n", 1, L"", L""},
    {"a lone LF is a line", "\n", 1, L"", L""},
    {"LF", "[A]\nF1=x\n", 2, L"F1", L"x"},
    {"CR", "[A]\rF1=x\r", 2, L"F1", L"x"},
    {"CR LF", "[A]\r\nF1=x\r\n", 2, L"F1", L"x"},
    {"mixed", "[A]\r\nF1=x\rF2=y\nF3=z", 4, L"F2", L"y"},
    {"LF CR ends two lines", "[A]\n\rF1=x", 3, L"F1", L"x"},
    {"CR CR LF ends two lines", "[A]\r\r\nF1=x", 3, L"F1", L"x"},
    {"blank lines count", "[A]\n\n\nF1=x\n", 4, L"F1", L"x"},
    // Line ends are searched sixteen bytes at a time, past the other bytes
    // below 14 (tab, vertical tab, form feed, NUL), which end no line.
    {"control characters end no line", "[A]\nF1=a\tb\vc\fd\0e\x01\x0E\x0D\nF2=y"s, 3, L"F1", L"a\tb\vc\fd\0e\x01\x0E"s},
    {"terminator after a tab in the same sixteen bytes", "[A]\nF1=\t\t\t\t\t\t\t\t\t\t\t\tx\rF2=y", 3, L"F2", L"y"},
    {"terminators at the end of sixteen and eight bytes", "[A]\nF1=xxxxxxxxxxx\nF2=xxxx\rF3=z", 4, L"F3", L"z"},
    {"long lines", "[A]\nF0=" + std::string(100, 'x') + "\r\nF1=" + std::string(37, 'y') + "\r\n", 3, L"F1",
     std::wstring(37, L'y')},
};

// The file arrives in chunks of the parameter's size, so that terminators
// and CR LF pairs fall across two reads.
class LineEndsTest : public IniReaderTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(LineEndsTest, LinesEndAtCrCrLfAndLf)
{
    host.world.readChunkSize = GetParam();
    for (const LineEndCase& c : lineEndCases) {
        SCOPED_TRACE(c.rule);
        reader.CloseIni();
        ASSERT_TRUE(load(c.file));
        EXPECT_EQ(host.state.lines.IniLineCount, c.lineCount);
        if (!c.entry.empty()) {
            EXPECT_EQ(lookup(L"A", c.entry), c.value);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ChunkSizes, LineEndsTest, ::testing::Values(1, 2, 3, 5, 64 * 1024));

} // namespace
} // namespace quorant::ini_test
