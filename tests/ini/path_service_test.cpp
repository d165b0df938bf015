/*
 * Checks how OpenIni turns a relative name into a full one through a path service of the fake
 * host, and which name is left when that service fails. The first and the last tests use the
 * fixture's own host and reader; the failure tests build a fresh IniTestHost for each row of a
 * table, so that no service or name kept by one row reaches the next. Results are read from the
 * host's state, reports and messages. A creation failure has to be arranged before the first
 * translating open, since a service once created is kept.
 */
#include "ini_reader_test.h"

#include "host/failure.h"

#include <functional>
#include <vector>

namespace quorant::ini_test {
namespace {

class PathServiceTest : public IniReaderTest {
protected:
    static constexpr const wchar_t* RelativeName = L"Quorant\\Quorant.ini";
    // The translation puts /srv/ in front and leaves the backslash as it is.
    static constexpr const wchar_t* TranslatedName = L"/srv/Quorant\\Quorant.ini";
};

TEST_F(PathServiceTest, CreatedAtTheFirstTranslationAndKept)
{
    // The two files differ in F1: reading x proves that the translated name was opened, plain
    // would mean the file of the load.
    host.setFile(TranslatedName, "[A]\nF1=x\n");
    ASSERT_TRUE(load("[A]\nF1=plain\n"));
    reader.CloseIni();
    EXPECT_EQ(host.succeeded("path.create"), 0) << "no translation asked for yet";

    for (int call = 0; call < 3; ++call) {
        ASSERT_TRUE(reader.OpenIni(RelativeName, true, false));
        EXPECT_EQ(host.state.lines.IniFileName, TranslatedName);
        EXPECT_EQ(lookup(L"A", L"F1"), L"x");
        reader.CloseIni();
    }
    // Three opens give one creation but three translations: the service outlives CloseIni, while
    // the name is translated afresh.
    EXPECT_EQ(host.succeeded("path.create"), 1);
    EXPECT_EQ(host.translated(), std::vector<std::wstring>(3, RelativeName));
    EXPECT_TRUE(host.reports().empty());
}

TEST_F(PathServiceTest, RefusedOpenStillTranslatesTheName)
{
    host.setFile(TranslatedName, "[A]\nF1=x\n");
    ASSERT_TRUE(reader.OpenIni(RelativeName, true, false));
    // No CloseIni comes between the two opens. The second returns false, yet its name has been
    // translated and stored by then, so the state names Other.ini and holds no lines.
    EXPECT_FALSE(reader.OpenIni(L"Other\\Other.ini", true, false));
    EXPECT_EQ(host.state.lines.IniFileName, L"/srv/Other\\Other.ini");
    EXPECT_EQ(host.state.lines.IniLineCount, 0);
}

// One way for the translation to fail: arrange sets a switch in the fake world, number is the
// error that OpenIni must then report.
struct TranslationFailure {
    const char* rule;
    std::function<void(fake::FakeWorld&)> arrange;
    std::int32_t number;
};

const std::vector<TranslationFailure> translationFailures = {
    {"path service cannot be created", [](fake::FakeWorld& w) { w.pathServiceAvailable = false; },
     errors::CannotCreateObject},
    {"translation fails", [](fake::FakeWorld& w) { w.pathTranslationFails = true; },
     errors::UnspecifiedAutomationFailure},
};

// The failure is reported under OpenIni, which goes on with the name it had.
TEST_F(PathServiceTest, FailureIsReportedAndThePreviousFileOpened)
{
    for (const TranslationFailure& failure : translationFailures) {
        SCOPED_TRACE(failure.rule);
        IniTestHost fresh;
        failure.arrange(fresh.world);
        fresh.setFile(FileName, "[A]\nF1=previous\n");
        // An open without translation works in spite of the arranged failure, and leaves FileName
        // behind as the name to fall back on.
        ASSERT_TRUE(fresh.reader.OpenIni(FileName, false, false));
        fresh.reader.CloseIni();

        EXPECT_TRUE(fresh.reader.OpenIni(RelativeName, true, false));
        const std::vector<Report> expected = {{failure.number, L"OpenIni"}};
        EXPECT_EQ(fresh.reports(), expected);
        EXPECT_EQ(fresh.state.lines.IniFileName, FileName);
        EXPECT_EQ(fresh.reader.FindeIniEintrag(L"A", L"F1", false), L"previous");
    }
}

TEST_F(PathServiceTest, FailureBeforeAnyNameFailsOnTheEmptyName)
{
    for (const TranslationFailure& failure : translationFailures) {
        SCOPED_TRACE(failure.rule);
        IniTestHost fresh;
        failure.arrange(fresh.world);

        // With no earlier open the name to fall back on is empty, so one call gives both a report
        // for the translation and a message for the missing file. IniOpen is set although the call
        // returns false.
        EXPECT_FALSE(fresh.reader.OpenIni(RelativeName, true, true));
        const std::vector<Report> expected = {{failure.number, L"OpenIni"}};
        EXPECT_EQ(fresh.reports(), expected);
        EXPECT_EQ(fresh.state.lines.IniFileName, L"");
        EXPECT_TRUE(fresh.state.lines.IniOpen);
        const std::vector<ShownMessage> shown = {{L"File '' not found", L"Quorant"}};
        EXPECT_EQ(fresh.messages(), shown);
    }
}

TEST_F(PathServiceTest, CreationIsTriedAgainAfterItFailed)
{
    host.setFile(TranslatedName, "[A]\nF1=x\n");
    host.world.pathServiceAvailable = false;
    // The result does not matter here; the call is needed only for its failed attempt at creating
    // the service.
    reader.OpenIni(RelativeName, true, false);
    reader.CloseIni();

    host.world.pathServiceAvailable = true;
    ASSERT_TRUE(reader.OpenIni(RelativeName, true, false));
    EXPECT_EQ(host.state.lines.IniFileName, TranslatedName);
    // The failed attempt is not counted, so the one success belongs to the second open.
    EXPECT_EQ(host.succeeded("path.create"), 1);
}

} // namespace
} // namespace quorant::ini_test
