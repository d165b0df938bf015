#include "ini_reader_test.h"

#include <vector>

namespace quorant::ini_test {
namespace {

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
