// quorant-sim on files that are not scenarios at all: exit status 2, one
// line on standard error that names the file, nothing on standard output;
// never a crash, never a hang.

#include "testing/harness/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The files of this run, in a folder of its own that goes at exit.
std::string scratchDir()
{
    static const quorant::harness::ScratchFolder folder;
    return folder.path().string() + "/";
}

using namespace std::string_literals;

// The name goes into the test's name and into file names within a quoted shell command, so it
// should stay unique and purely alphanumeric. The bytes may include NULs.
struct Garbage {
    const char* name;
    std::string bytes;
};

void PrintTo(const Garbage& g, std::ostream* out) { *out << g.name; }

// The C++ standard fixes the sequence of mt19937 for a given seed, so a case has the same bytes in
// every run.
std::string randomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& b : bytes)
        b = static_cast<char>(random() & 0xFF);
    return bytes;
}

std::string repeated(const std::string& piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

const std::vector<Garbage>& garbage()
{
    // The s suffix keeps the text after an embedded NUL, where a plain literal would be cut short.
    // Some entries, such as DeepClosedArrays, are well-formed JSON and must be refused all the
    // same; 100000 levels could exhaust the stack of a reader that recursed without a limit.
    static const std::vector<Garbage> table{
        {"Empty", ""},
        {"Blanks", " \r\n\t "},
        {"BinaryBytes", randomBytes(4096, 1)},
        {"BinaryAfterAnObject", "{}"s + randomBytes(256, 2)},
        {"NulInsideTheText", "{\"events\": [\"initialize\"\0, \"show\"]}"s},
        {"TruncatedObject", R"({"events": ["initialize", "sh)"},
        {"TruncatedAfterAKey", R"({"environment": )"},
        {"TruncatedEscape", R"({"environment": {"DokuDir": "\u00)"},
        {"IllFormedUtf8InAString", "{\"environment\": {\"DokuDir\": \"\xFF\xFE\"}}"},
        {"LoneSurrogateEscape", R"({"environment": {"DokuDir": "\ud800"}})"},
        {"TrailingComma", R"({"events": ["show",]})"},
        {"NumberBeyondADouble", R"({"twips_per_pixel": [1e999, 15]})"},
        {"NotJsonAtAll", "[Machine1]\r\nF5=TRUE\r\n"},
        {"DeepArrays", std::string(100000, '[')},
        {"DeepClosedArrays", std::string(100000, '[') + std::string(100000, ']')},
        {"DeepArraysInAWorldKey", "{\"environment\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"DeepObjectsInAnUpdate", "{\"events\": [{\"event\": \"update\", \"world\": " + repeated("{\"a\": ", 100000) +
                                      "1" + std::string(100000, '}') + "}]}"},
        {"DeepArraysInAString", "{\"environment\": {\"DokuDir\": \"" + std::string(100000, '[') + "\"}, \"x\": 1}"},
    };
    return table;
}

class GarbageScenarioTest : public ::testing::TestWithParam<Garbage> {};

TEST_P(GarbageScenarioTest, ExitsWith2AndOneLineNamingTheFile)
{
    const Garbage& g = GetParam();
    // Named after the process as well: other builds may run the same test.
    const std::string base = scratchDir() + "garbage-" + g.name + "-" + std::to_string(::getpid());
    const std::string file = base + ".json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // simulator opens it.
    std::ofstream(file, std::ios::binary) << g.bytes;
    // A hang would end with status 124 after the time limit.
    const std::string command =
        "timeout 60 " + std::string(QUORANT_SIM) + " '" + file + "' >'" + base + ".out' 2>'" + base + ".err'";
    // The result is a wait status, not the exit code: on Linux an exit with 2 arrives as 512,
    // hence the macros.
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(raw), 2);

    const std::string err = quorant::harness::readWhole(base + ".err");
    EXPECT_EQ(err.rfind(file + ": ", 0), 0u) << err;
    // The first newline must be the last character. With no output both sides are npos, and the
    // prefix check above is what fails.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    // Beyond the path come the colon, the space and the newline, so the message itself must have
    // at least 8 characters.
    EXPECT_GT(err.size(), file.size() + 10) << "says what is wrong: " << err;
    EXPECT_EQ(quorant::harness::readWhole(base + ".out"), "");
    for (const char* suffix : {".json", ".out", ".err"})
        std::remove((base + suffix).c_str());
}

INSTANTIATE_TEST_SUITE_P(Table, GarbageScenarioTest, ::testing::ValuesIn(garbage()),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
