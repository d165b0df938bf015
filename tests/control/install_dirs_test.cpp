#include "control/install_dirs.h"
#include "host/failure.h"
#include "testing/harness/failure_of.h"

#include <gtest/gtest.h>

namespace quorant {
namespace {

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
    table[10].Value = value;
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandDirPlaceholders(c.table, c.text), c.expected) << c.what;
}

TEST(ExpandDirPlaceholdersTest, TwoRowsNamingEachOtherEnd)
{
    InstallDirTable table = defaults();
    table[0].Value = L"<$DokuDir$>"; // WinDir
    table[10].Value = L"[$WinDir$]"; // DokuDir
    EXPECT_EQ(ExpandDirPlaceholders(table, L"$DokuDir$"), L"[<$DokuDir$>]");
    EXPECT_EQ(ExpandDirPlaceholders(table, L"$WinDir$"), L"<[$WinDir$]>");
}

TEST(ExpandDirPlaceholdersTest, AValueBuiltToExplodeFailsInsteadOfRunningAway)
{
    InstallDirTable table = defaults();
    // Each row doubles the one below it: 2^11 copies of the last.
    for (std::size_t row = 0; row + 1 < 12; ++row)
        table[row].Value = L"$" + table[row + 1].VarName + L"$$" + table[row + 1].VarName + L"$";
    table[11].Value = std::wstring(100, L'x');
    EXPECT_EQ(harness::failureNumberOf([&] { ExpandDirPlaceholders(table, L"$WinDir$"); }), errors::OutOfStringSpace);
}

} // namespace
} // namespace quorant
