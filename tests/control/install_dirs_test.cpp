/*
 * Tests how $Name$ placeholders in a text are replaced from a table of named rows. Fixed cases pin
 * down letter case, unknown names, stray $ and values that name themselves or each other. A random
 * test then compares the expansion with a plain model, which replaces the first placeholder and
 * starts again, wherever that model comes to an end. The last test builds values that multiply and
 * expects a failure number instead of a text.
 */
#include "control/install_dirs.h"
#include "host/failure.h"
#include "host/text.h"
#include "testing/harness/failure_of.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <random>
#include <utility>

namespace quorant {
namespace {

// Gives a table of its own to each caller, so a test can change rows without touching the shared
// defaults.
InstallDirTable defaults()
{
    InstallDirTable table;
    for (std::size_t row = 0; row < InstallDirDefaults.size(); ++row)
        table[row] = {InstallDirDefaults[row].first, InstallDirDefaults[row].second};
    return table;
}

InstallDirTable withDokuDir(const std::wstring& value)
{
    InstallDirTable table = defaults();
    // Index 10 is the DokuDir row, the same one that withValues reaches as row 11.
    table[10].Value = value;
    return table;
}

// The defaults with some rows' values replaced (row counts from 1).
InstallDirTable withValues(std::initializer_list<std::pair<std::size_t, std::wstring>> values)
{
    InstallDirTable table = defaults();
    // Row 1 is index 0, WinDir. A row of 0 would wrap around to a huge index.
    for (const auto& [row, value] : values)
        table[row - 1].Value = value;
    return table;
}

struct ExpandCase {
    const char* what;
    InstallDirTable table;
    std::wstring text;
    std::wstring expected;
};

TEST(ExpandDirPlaceholdersTest, ReplacesNamedRowsAndEndsOnEveryInput)
{
    // In the case with Q$ in row 1, $DokuDir$ first becomes $WinDir$WinDir$. Replacing the front
    // placeholder gives Q$WinDir$, where the $ from the value opens a new placeholder with the
    // text after it, and the next step gives QQ$. With $WinDir as the value, $WinDir$$ becomes
    // $WinDir$ and then $WinDir, whose lone $ ends the expansion.
    const ExpandCase cases[] = {
        {"the documentation root", defaults(), L"$DokuDir$", L"D:\\Documentation"},
        {"letter case ignored", defaults(), L"$dokudir$", L"D:\\Documentation"},
        {"no placeholder", defaults(), L"C:\\plain", L"C:\\plain"},
        {"a lone $ stays", defaults(), L"C:\\a$b", L"C:\\a$b"},
        {"two $ in a row are removed", defaults(), L"a$$b", L"ab"},
        {"several placeholders", defaults(), L"$WinDir$;$ProgramFiles$", L"C:\\Windows;c:\\Program Files"},
        {"a value naming another row", withDokuDir(L"$WinDir$\\Doku"), L"$DokuDir$", L"C:\\Windows\\Doku"},
        {"an unknown name is left and passed over", defaults(), L"$Nope$\\$WinDir$", L"$Nope$\\C:\\Windows"},
        {"a value naming itself", withDokuDir(L"$DokuDir$\\x"), L"$DokuDir$", L"$DokuDir$\\x"},
        {"a placeholder after a self-reference still expands", withDokuDir(L"$DokuDir$-$WinDir$"), L"$DokuDir$",
         L"$DokuDir$-C:\\Windows"},
        {"the same row twice side by side is no cycle", defaults(), L"$WinDir$$WinDir$", L"C:\\WindowsC:\\Windows"},
        {"a placeholder that begins in a row's value and ends after it expands",
         withValues({{1, L"Q$"}, {11, L"$WinDir$WinDir$"}}), L"$DokuDir$", L"QQ$"},
        {"and again at each insertion", withValues({{1, L"Q$"}, {11, L"$WinDir$WinDir$WinDir$"}}), L"$DokuDir$",
         L"QQQ$"},
        {"a value that opens its own placeholder takes the next $", withValues({{1, L"$WinDir"}}), L"$WinDir$$",
         L"$WinDir"},
        {"a self-reference after a reaching placeholder is still stopped",
         withValues({{1, L"Q$"}, {11, L"$WinDir$WinDir$DokuDir$"}}), L"$DokuDir$", L"QQ$DokuDir$"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandDirPlaceholders(c.table, c.text), c.expected) << c.what;
}

TEST(ExpandDirPlaceholdersTest, TwoRowsNamingEachOtherEnd)
{
    InstallDirTable table = defaults();
    table[0].Value = L"<$DokuDir$>"; // WinDir
    table[10].Value = L"[$WinDir$]"; // DokuDir
    // $DokuDir$ gives [$WinDir$] and then [<$DokuDir$>]; the inner name is already being expanded,
    // so it stays as text. Started from WinDir, the same rule stops one row later in the circle.
    EXPECT_EQ(ExpandDirPlaceholders(table, L"$DokuDir$"), L"[<$DokuDir$>]");
    EXPECT_EQ(ExpandDirPlaceholders(table, L"$WinDir$"), L"<[$WinDir$]>");
}

// The steps as they stand: replace the first placeholder, start again at
// the first character. Nothing when they do not end within `steps` or name
// an unknown row (those the expansion passes over by its own rule).
std::optional<std::wstring> plainSteps(const InstallDirTable& table, std::wstring s, int steps)
{
    // Two limits, as a circle may repeat at the same length or grow with each round; reaching
    // either one gives nothing.
    for (int step = 0; step < steps && s.size() < 4000; ++step) {
        const std::size_t first = s.find(L'$');
        // Without a first $ the npos is carried over, so the one test below covers both no $ and a
        // lone one.
        const std::size_t second = first == std::wstring::npos ? first : s.find(L'$', first + 1);
        if (second == std::wstring::npos)
            return s;
        // Two $ side by side give an empty name, which is looked up like the others.
        const std::wstring name = s.substr(first + 1, second - first - 1);
        const auto row = std::find_if(table.begin(), table.end(),
                                      [&](const InstallDir& dir) { return equalsIgnoringCase(dir.VarName, name); });
        if (row == table.end())
            return std::nullopt;
        s = s.substr(0, first) + row->Value + s.substr(second + 1);
    }
    return std::nullopt;
}

TEST(ExpandDirPlaceholdersTest, StopsOnlyWhatWouldRepeatWithoutEnd)
{
    // Values and texts built from pieces of placeholders of two rows: every
    // input ends, and wherever the plain steps end the result is theirs.
    const std::wstring pieces[] = {L"$", L"A", L"B", L"x", L"$A$", L"$B$", L"$A", L"B$"};
    // The fixed seed gives the same inputs on each run, so a failure can be repeated.
    std::mt19937 random(15);
    const auto someText = [&] {
        std::wstring text;
        // Takes 0 to 4 pieces, so empty values and texts occur too.
        for (auto n = random() % 5; n > 0; --n)
            text += pieces[random() % std::size(pieces)];
        return text;
    };
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        // Rows after the first two keep their empty names, so $$ finds one of them and is replaced
        // by its empty value.
        InstallDirTable table;
        table[0] = {L"A", someText()};
        table[1] = {L"B", someText()};
        const std::wstring text = someText();
        // Called before the model is asked, so inputs on which the model gives up still have to
        // return from here.
        const std::wstring expanded = ExpandDirPlaceholders(table, text);
        if (const auto plain = plainSteps(table, text, 500)) {
            ++compared;
            ASSERT_EQ(expanded, *plain) << "A=" << toUtf8(table[0].Value) << " B=" << toUtf8(table[1].Value)
                                        << " text=" << toUtf8(text);
        }
    }
    // Keeps the test from passing with little compared: the model must have ended for more than
    // half of the 20000 inputs.
    EXPECT_GT(compared, 10000);
}

TEST(ExpandDirPlaceholdersTest, AValueBuiltToExplodeFailsInsteadOfRunningAway)
{
    InstallDirTable table = defaults();
    // Each row doubles the one below it: 2^11 copies of the last.
    for (std::size_t row = 0; row + 1 < 12; ++row)
        table[row].Value = L"$" + table[row + 1].VarName + L"$$" + table[row + 1].VarName + L"$";
    // Eleven rows double and this one holds 100 characters, so the full text would have 2048 times
    // 100, that is 204800, characters.
    table[11].Value = std::wstring(100, L'x');
    // No row leads back to itself here, so the rule against circles does not apply and a limit on
    // size or work has to end the expansion.
    EXPECT_EQ(harness::failureNumberOf([&] { ExpandDirPlaceholders(table, L"$WinDir$"); }), errors::OutOfStringSpace);
}

} // namespace
} // namespace quorant
