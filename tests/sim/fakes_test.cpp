/*
 * Tests the fakes themselves, since other tests rely on them to imitate the platform. The world
 * holds the script, the fake module and site act on it, and the log receives a record of their
 * calls, with a "failed" mark at the end of a record when a call did not succeed. Much of the
 * world is read at the time of the call, so a test can change it between two calls. Expected
 * failures are caught by helpers that hand back the number or the failure itself.
 */
#include "host/failure.h"
#include "host/text.h"
#include "testing/harness/failure_of.h"
#include "testing/harness/loaded_module.h"
#include "testing/harness/placed_control.h"

#include <gtest/gtest.h>

#include <array>

namespace quorant::fake {
namespace {

class FakesTest : public testing::Test {
protected:
    // Looks at the most recent record only, so it must directly follow the call in question. At
    // least one record must exist, because back() on an empty list is undefined.
    bool lastFailed() const
    {
        const TraceRecord& last = log.records().back();
        return !last.fields.empty() && last.fields.back() == TraceField{"failed", true};
    }

    // The module is constructed from the world and the log, so both must be declared before it.
    FakeWorld world;
    TraceLog log;
    harness::FakeModule module{world, log};
};

TEST_F(FakesTest, EnvironmentKeepsTheBufferContract)
{
    world.environment[L"DokuDir"] = L"E:\\Docs";
    world.environment[L"Empty"] = L"";
    std::array<wchar_t, 8> small{};
    small.fill(L'*');

    // A value that fits returns its length without the terminator, one that does not returns the
    // size including it. "E:\Docs" has 7 characters: a buffer of 8 yields 7, a buffer of 7 yields
    // 8.
    EXPECT_EQ(module.environment.getVariable(L"dokudir", small), 7u) << "names ignore letter case";
    EXPECT_EQ(std::wstring(small.data(), 7), L"E:\\Docs");
    std::array<wchar_t, 7> tooSmall{};
    tooSmall.fill(L'*');
    EXPECT_EQ(module.environment.getVariable(L"DokuDir", tooSmall), 8u) << "the size it would need";
    EXPECT_EQ(tooSmall[0], L'*') << "nothing copied when it does not fit";
    // An empty variable and a missing one both give 0, so a caller cannot tell them apart by the
    // result.
    EXPECT_EQ(module.environment.getVariable(L"Empty", small), 0u);
    EXPECT_EQ(module.environment.getVariable(L"Missing", small), 0u);
}

TEST_F(FakesTest, OnlyVisibleOrdinaryFilesExist)
{
    world.files[L"C:\\Doc\\Start.html"] = {"x"};
    world.files[L"C:\\Doc\\Hidden.html"] = {"x", true};
    world.files[L"C:\\Doc\\Folder.html"] = {"x"};
    // The same path is also listed as a file, in other letter case; the directory entry has to
    // win.
    world.directories = {L"c:\\doc\\folder.HTML"};
    world.searchFails = {L"C:\\Refused\\Start.html"};

    const struct {
        const wchar_t* path;
        bool exists;
    } cases[] = {{L"C:\\Doc\\Start.html", true},
                 {L"c:\\DOC\\start.HTML", true},
                 {L"C:\\Doc\\Hidden.html", false},
                 {L"C:\\Doc\\Folder.html", false},
                 {L"C:\\Doc", false},
                 {L"C:\\Doc\\Other.html", false}};
    for (const auto& c : cases)
        EXPECT_EQ(module.fileSystem.isOrdinaryFile(c.path), c.exists) << toUtf8(c.path);
    // A plain "no" is an ordinary answer, not a failed call.
    EXPECT_FALSE(lastFailed());

    // A refused search throws instead of answering false, even though no such file is listed.
    EXPECT_EQ(harness::failureNumberOf([&] { module.fileSystem.isOrdinaryFile(L"c:\\refused\\start.html"); }),
              errors::BadFileNameOrNumber);
    EXPECT_TRUE(lastFailed());
    // The trace keeps the path as the caller spelled it, not as the world lists it.
    EXPECT_EQ(log.records().back().fields.front(), (TraceField{"path", std::string("c:\\refused\\start.html")}));
}

TEST_F(FakesTest, HiddenFilesOpenUnreadableOnesDoNot)
{
    // The first flag hides a file, which does not prevent opening it; the second, set for B.ini,
    // makes it unreadable.
    world.files[L"C:\\Panel\\A.ini"] = {"[Footer]\r\nF1=x\r\n", true};
    world.files[L"C:\\Panel\\B.ini"] = {"y", false, true};

    const auto file = module.fileSystem.openForReading(L"c:\\panel\\a.ini");
    ASSERT_NE(file, nullptr);
    // Smaller than the 16 bytes of content, so the loop needs several reads. A result of 0 marks
    // the end.
    std::array<char, 5> chunk{};
    std::string content;
    for (std::size_t n; (n = file->read(chunk)) > 0;)
        content.append(chunk.data(), n);
    EXPECT_EQ(content, "[Footer]\r\nF1=x\r\n");
    EXPECT_FALSE(lastFailed());

    // A file that cannot be opened gives a null pointer rather than an exception, but is still
    // traced as failed.
    EXPECT_EQ(module.fileSystem.openForReading(L"C:\\Panel\\B.ini"), nullptr);
    EXPECT_TRUE(lastFailed());
    EXPECT_EQ(module.fileSystem.openForReading(L"C:\\Panel\\Missing.ini"), nullptr);
    EXPECT_TRUE(lastFailed());
}

TEST_F(FakesTest, ProcessVariablesFailAsScripted)
{
    // The second member is the error number that an access raises; nullopt lets it succeed.
    world.processVariables[L"number"] = {Variant::i4(3), std::nullopt};
    world.processVariables[L"standard"] = {Variant(), 13};
    world.processVariables[L"outside"] = {Variant(), -5};
    const auto pv = module.factory.createProcessVariables();

    EXPECT_EQ(pv->read(L"number"), Variant::i4(3));
    EXPECT_EQ(harness::failureNumberOf([&] { pv->read(L"unlisted"); }), errors::UnspecifiedAutomationFailure);
    EXPECT_TRUE(lastFailed());
    const auto standard = harness::failureOf([&] { pv->read(L"standard"); });
    ASSERT_TRUE(standard) << "the read should fail";
    EXPECT_EQ(standard->description(), L"Type mismatch") << "a standard number carries its own text";
    const auto outside = harness::failureOf([&] { pv->read(L"outside"); });
    ASSERT_TRUE(outside) << "the read should fail";
    EXPECT_EQ(outside->number(), -5);
    EXPECT_EQ(outside->description(), L"Automation error");
    EXPECT_EQ(harness::failureNumberOf([&] { pv->write(L"standard", Variant::i2(1)); }), 13)
        << "a write fails the same way";

    // Reading this name failed above; the write creates the variable, so the next read finds it.
    pv->write(L"unlisted", Variant::string(L"Quorant"));
    EXPECT_EQ(pv->read(L"unlisted"), Variant::string(L"Quorant")) << "writes are stored";
}

TEST_F(FakesTest, UnavailableComponentsCannotBeCreated)
{
    world.processVariablesAvailable = false;
    world.pathServiceAvailable = false;
    world.errorReporterAvailable = false;
    EXPECT_EQ(harness::failureNumberOf([&] { module.factory.createProcessVariables(); }), errors::CannotCreateObject);
    EXPECT_EQ(harness::failureNumberOf([&] { module.factory.createPathService(); }), errors::CannotCreateObject);
    EXPECT_EQ(harness::failureNumberOf([&] { module.factory.createErrorReporter(); }), errors::CannotCreateObject);
    // An attempt that fails still leaves its own record.
    ASSERT_EQ(log.records().size(), 3u);
    EXPECT_TRUE(lastFailed());
}

TEST_F(FakesTest, TheReporterIsTracedUntilItsRelease)
{
    {
        // The inner scope destroys the reporter before the log is examined, which adds the final
        // "reporter.release".
        const auto reporter = module.factory.createErrorReporter();
        reporter->errMessage(13, L"Type mismatch", L"Quorant", L"PosObjekt", true);
        // Set after the first report, so it affects the second alone. That one is traced as
        // "report" as well, although it fails.
        world.errorReporterFails = true;
        EXPECT_EQ(
            harness::failureNumberOf([&] { reporter->errMessage(6, L"Overflow", L"Quorant", L"PosObjekt", false); }),
            errors::UnspecifiedAutomationFailure);
        EXPECT_TRUE(lastFailed());
        reporter->closeMe();
    }
    std::vector<std::string> calls;
    for (const TraceRecord& record : log.records())
        calls.push_back(record.call);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"reporter.create", "report", "report", "reporter.close", "reporter.release"}));
    EXPECT_EQ(log.records()[1].fields[0], (TraceField{"number", 13.0})) << "the number is a 64-bit float";
}

TEST_F(FakesTest, BrowserListsRepeatTheirLastValueAndRestartWhenReplaced)
{
    world.browser.busy = {true, false};
    world.browser.locationName = {L"A", L"B"};
    harness::FakeSite site(world, log);

    EXPECT_TRUE(site.browser.busy());
    EXPECT_FALSE(site.browser.busy());
    EXPECT_FALSE(site.browser.busy());
    EXPECT_EQ(site.browser.locationName(), L"A");

    world.browser.busy = {true};
    // Raising the revision marks the list as replaced, and the browser starts again at its first
    // value. The position in locationName is separate and stays behind "A".
    ++world.browser.busyRevision;
    EXPECT_TRUE(site.browser.busy());
    EXPECT_EQ(site.browser.locationName(), L"B") << "the other list goes on where it was";
    EXPECT_EQ(site.browser.locationName(), L"B");

    // Positions belong to a browser, not to the world, so a second site begins at "A" although the
    // first has reached "B".
    harness::FakeSite other(world, log);
    EXPECT_EQ(other.browser.locationName(), L"A") << "each browser reads the lists from their beginning";
}

TEST_F(FakesTest, RefusedAndFailingMembers)
{
    // The two ways of failing differ in their number: a refused member gives an unspecified
    // automation failure, a member listed under childFailures counts as not supported.
    world.browser.refuse = {L"Navigate"};
    world.childFailures[std::wstring(child::Browser)] = {L"GoBack"};
    world.childFailures[std::wstring(child::Heading)] = {L"Font"};
    harness::FakeSite site(world, log);

    EXPECT_EQ(harness::failureNumberOf([&] { site.browser.navigate(L"x"); }), errors::UnspecifiedAutomationFailure);
    EXPECT_TRUE(lastFailed());
    EXPECT_EQ(harness::failureNumberOf([&] { site.browser.goBack(); }), errors::MemberNotSupported);
    EXPECT_EQ(harness::failureNumberOf([&] { site.heading.getProperty(property::FontSize); }),
              errors::MemberNotSupported)
        << "\"Font\" stands for the font's size";
    EXPECT_EQ(harness::failureNumberOf([&] { site.header.getProperty(property::FontClass); }),
              errors::MemberNotSupported)
        << "the header has no font class";
    EXPECT_TRUE(lastFailed());
    // 0 means that nothing was thrown; members that are not listed keep working.
    EXPECT_EQ(harness::failureNumberOf([&] { site.browser.goForward(); }), 0);
}

TEST_F(FakesTest, ChildrenKeepWhatIsPutAndStartAtTheirDesignExtents)
{
    harness::FakeSite site(world, log);
    EXPECT_EQ(site.browser.getProperty(property::Height), Variant::r4(3735));
    EXPECT_EQ(site.footer.getProperty(property::Top), Variant::r4(13740));
    site.footer.putProperty(property::Top, Variant::r4(10305));
    EXPECT_EQ(site.footer.extents().Top, 10305);

    EXPECT_EQ(site.heading.getProperty(property::FontSize), Variant::r8(26.25));
    EXPECT_EQ(site.heading.getProperty(property::Alignment), Variant::i2(0));
    world.heading.alignment = 1;
    EXPECT_EQ(site.heading.getProperty(property::Alignment), Variant::i2(1)) << "read from the world at call time";
    // From this put on the control holds its own alignment, so the change to 2 below has no effect
    // on it.
    site.heading.putProperty(property::Alignment, Variant::i2(4));
    world.heading.alignment = 2;
    EXPECT_EQ(site.heading.getProperty(property::Alignment), Variant::i2(4)) << "until the control puts its own";
    // Whether there is a font is still taken from the world at the time of the call, even for a
    // control already in use.
    world.heading.hasFont = false;
    EXPECT_EQ(harness::failureNumberOf([&] { site.heading.getProperty(property::FontSize); }),
              errors::MemberNotSupported);
}

} // namespace
} // namespace quorant::fake
