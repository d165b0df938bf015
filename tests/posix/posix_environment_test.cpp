/*
 * Checks how PosixEnvironment copies an environment variable into a buffer of wide characters. The
 * returned count carries the outcome: 0 for a missing or empty variable, the length for a value
 * that fits, and the buffer's size plus one for a value that does not. The tests change one real
 * variable of the process and read it back through readVariable.
 */
#include "platform/posix/posix_environment.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace quorant::posix {
namespace {

constexpr std::size_t BufferSize = 4096;

struct Read {
    std::size_t count;
    std::wstring text; // the first count characters when they fit
};

Read readVariable(const wchar_t* name)
{
    std::array<wchar_t, BufferSize> buffer;
    // The filling makes a write visible: if nothing is copied, the first four characters are still
    // "####".
    buffer.fill(L'#');
    PosixEnvironment environment;
    const std::size_t count = environment.getVariable(name, buffer);
    // A count of BufferSize or more is no usable length; 4097 would read past the array, so four
    // characters are taken as a sample.
    return {count, count < BufferSize ? std::wstring(buffer.data(), count) : std::wstring(buffer.data(), 4)};
}

class PosixEnvironmentTest : public ::testing::Test {
protected:
    // The environment belongs to the whole process, so a value left behind would reach later
    // tests.
    void TearDown() override { ::unsetenv("QUORANT_TEST_VARIABLE"); }
    static void set(const std::string& value) { ::setenv("QUORANT_TEST_VARIABLE", value.c_str(), 1); }
};

TEST_F(PosixEnvironmentTest, MissingAndEmptyVariablesGiveZero)
{
    ::unsetenv("QUORANT_TEST_VARIABLE");
    EXPECT_EQ(readVariable(L"QUORANT_TEST_VARIABLE").count, 0u);
    set("");
    EXPECT_EQ(readVariable(L"QUORANT_TEST_VARIABLE").count, 0u);
    // Names getenv cannot ask for name no variable.
    EXPECT_EQ(readVariable(L"").count, 0u);
    EXPECT_EQ(readVariable(L"QUORANT_TEST=VARIABLE").count, 0u);
}

TEST_F(PosixEnvironmentTest, ValuesAreCopiedExactly)
{
    // Blanks and a final backslash are kept, a two-byte umlaut becomes one character, and a byte
    // that is not valid UTF-8 becomes one U+FFFD, also when a sequence is cut off at the end.
    const struct {
        std::string value;
        std::wstring expected;
    } cases[] = {
        {"E:\\Docs", L"E:\\Docs"},
        {"   ", L"   "},
        {"C:\\Doku\\", L"C:\\Doku\\"},
        {"D:\\Dokumentation\\Übersicht", L"D:\\Dokumentation\\Übersicht"},
        {"bad \xff byte", L"bad \uFFFD byte"},
        {"cut \xc3", L"cut \uFFFD"},
    };
    for (const auto& c : cases) {
        set(c.value);
        const Read read = readVariable(L"QUORANT_TEST_VARIABLE");
        EXPECT_EQ(read.count, c.expected.size()) << c.value;
        EXPECT_EQ(read.text, c.expected) << c.value;
    }
}

TEST_F(PosixEnvironmentTest, AValueOfTheBufferSizeOrMoreIsNotDelivered)
{
    set(std::string(BufferSize - 1, 'x'));
    EXPECT_EQ(readVariable(L"QUORANT_TEST_VARIABLE").count, BufferSize - 1);

    set(std::string(BufferSize, 'x'));
    const Read tooLong = readVariable(L"QUORANT_TEST_VARIABLE");
    // 4095 characters are the most that is delivered; 4096 already give 4097, which cannot be
    // mistaken for a length.
    EXPECT_EQ(tooLong.count, BufferSize + 1);
    EXPECT_EQ(tooLong.text, L"####") << "nothing may be copied";

    // The limit counts characters, not bytes: 4095 two-byte characters fit.
    std::string wide;
    // 4095 times two bytes are 8190, far more than 4096, yet the count is 4095.
    for (std::size_t i = 0; i < BufferSize - 1; ++i)
        wide += "\xc3\xa4";
    set(wide);
    EXPECT_EQ(readVariable(L"QUORANT_TEST_VARIABLE").count, BufferSize - 1);
}

} // namespace
} // namespace quorant::posix
