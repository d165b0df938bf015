// The faults a panel running day and night meets, each with the recovery,
// the report and the time bound expected of the catalogue view: the real
// browser engine, offscreen.

#include "control/quorant.h"
#include "platform/posix/process_usage.h"
#include "platform/qt/browser/panel_notice.h"
#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/widgets/footer_button_widget.h"
#include "platform/qt/widgets/footer_widget.h"
#include "platform/qt/widgets/heading_widget.h"
#include "testing/harness/scratch_folder.h"
#include "tests/qt/view_fixture.h"
#include <quorant/process_variable_names.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEngineHistory>

#include <clocale>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include <sys/stat.h>

namespace quorant::tests {
namespace {

using namespace qt;

// The notice's heading between a renderer's end and the page's return. It may be gone by the time
// a row checks, so RendererKilled looks for it in the recorded headings.
const QString Restarted = QStringLiteral("The catalogue view restarted");

// Linux lists each thread of a process as a folder under /proc/self/task, so the number of folders
// is the number of threads. The renderer is a process of its own and doesn't count here.
int threadCount()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Recovery times short enough for a test; the mechanisms are the same.
RecoverySettings quickRecovery()
{
    // Several rows depend on these numbers: the load timeout gives "within 2 s", the first
    // back-off "again in 200 ms", and the limit and window "4 ends within 30 s". Change one and
    // the expected reports and the waits in the rows must change with it.
    RecoverySettings settings;
    settings.setLoadTimeout(std::chrono::milliseconds(2000));
    settings.setPingInterval(std::chrono::milliseconds(200));
    settings.setPingDeadline(std::chrono::milliseconds(1500));
    settings.setFirstBackOff(std::chrono::milliseconds(200));
    settings.setMaxBackOff(std::chrono::milliseconds(800));
    settings.setRestartWindow(std::chrono::milliseconds(30000));
    settings.setRestartLimit(4);
    settings.setFileProbeDeadline(std::chrono::milliseconds(500));
    return settings;
}

// The body comes before the heading line and has no margin, so a block link passed as the body
// starts at the page's top left corner, where the tests click. The title doubles as the heading
// the tests wait for.
std::string page(const std::string& title, const std::string& body = {})
{
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
           "</title><style>body{margin:0}</style></head><body>" + body + "<h1>" + title + "</h1></body></html>";
}

// The fixture behind the table and the recovery tests: it builds an installation in the scratch
// folder, opens it with short recovery times and offers a local server that takes connections but
// sends nothing back.
class FaultTable : public ViewFixture {
protected:
    void SetUp() override
    {
        // Without a port argument the system picks a free one, so tests running side by side don't
        // collide; silentUrl asks for the number later. Connections are accepted and kept open
        // without a reply, so a request stays pending until the client gives up.
        ASSERT_TRUE(silent_.listen(QHostAddress::LocalHost));
        QObject::connect(&silent_, &QTcpServer::newConnection, [this] { held_ << silent_.nextPendingConnection(); });
    }

    QString silentUrl(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(silent_.serverPort()).arg(path);
    }

    // An installation whose machine has these files in its catalogue folder.
    QString installWith(const std::string& designation, const std::map<std::string, std::string>& files)
    {
        // Just the panel folder is copied; drives exist only as far as the given files create
        // them. The copy doesn't overwrite, so a second call in one test throws unless the install
        // folder was removed first.
        std::filesystem::create_directories(scratch_.path() / "install/panel");
        std::filesystem::copy(fixtureInstallation().toStdString() + "/panel", scratch_.path() / "install/panel",
                              std::filesystem::copy_options::recursive);
        for (const auto& [name, content] : files)
            scratch_.write("install/drives/D/Documentation/" + designation + "/" + name, content);
        return QString::fromStdString((scratch_.path() / "install").string());
    }

    QuorantSettings quickSettings(const QString& install, std::shared_ptr<ProcessVariableStore> variables) const
    {
        QuorantSettings settings = settingsFor(install, std::move(variables));
        settings.setRecovery(quickRecovery());
        // The silent server's pages are allowed, as an integrator allows a host.
        settings.browser().setAllowedHosts({QStringLiteral("127.0.0.1")});
        return settings;
    }

    // Callers wait for or assert a value above 0 before they send a signal: kill with process 0
    // would end the test's own process group.
    qint64 rendererPid() const { return parts().browser()->page()->renderProcessPid(); }
    // The call doesn't wait for a result, so a script that loops for ever holds up the renderer
    // and not the test.
    void runInPage(const QString& script) { parts().browser()->page()->runJavaScript(script); }
    // The operator's press on the link over the top of the page, and the
    // page it leads to shown.
    void followLink(const QString& heading)
    {
        // The engine takes mouse input in the view's focus proxy, not in the view itself. The
        // point (50, 50) lies inside the 300 px high link at the top of the page.
        QTest::mouseClick(parts().browser()->focusProxy(), Qt::LeftButton, {}, QPoint(50, 50));
        ASSERT_TRUE(waitForHeading(heading)) << headings_.join(QStringLiteral(" | ")).toStdString();
    }
    // Ends the renderer as often as it takes for the notice to wait for Retry.
    void endUntilRetry()
    {
        // With a limit of 4 this makes four ends. Each round first waits for a live renderer and
        // for the notice to go; otherwise the signal could miss the new process, or the heading
        // check could pass on the notice of the end before.
        for (int end = 1; end <= quickRecovery().restartLimit(); ++end) {
            ASSERT_TRUE(waitUntil([&] { return rendererPid() > 0 && !parts().browser()->isNoticeShown(); }))
                << "end " << end;
            ::kill(static_cast<pid_t>(rendererPid()), SIGKILL);
            ASSERT_TRUE(waitForHeading(QStringLiteral("The catalogue view restarted"))) << "end " << end;
        }
        // Longer than the largest back-off of 800 ms, so a reload that was still planned would
        // have changed the heading by now.
        QTest::qWait(1500);
        EXPECT_EQ(parts().heading()->text(), QStringLiteral("The catalogue view restarted"))
            << "no more reloads by itself";
        ASSERT_TRUE(parts().browser()->notice().offersRetry());
    }

    // Retry on "No catalogue page" with the machine's drive not there at
    // start: mapped to a folder that is missing, or in a drives folder
    // that lacks its folder. The folder comes, then Retry.
    void retryFindsTheDriveMountedSince(bool fromDrivesFolder, const std::string& tried)
    {
        // No files are passed, so the machine has no catalogue folder when the view opens. The
        // parameter tried is the part of the report that says why the drive gave nothing, which
        // differs between the two mappings.
        const QString install = installWith("LATE", {});
        std::filesystem::remove_all(scratch_.path() / "install/drives");
        QuorantSettings settings = quickSettings(install, machine(L"LATE"));
        // With the drive list emptied, the mapping can come from the drives folder alone, which
        // doesn't exist yet either.
        if (fromDrivesFolder) {
            settings.setDrives({});
            settings.setDrivesDirectory(install + QStringLiteral("/drives"));
        }
        open(settings);
        ASSERT_TRUE(waitForHeading(QStringLiteral("No catalogue page")));
        const std::string log = errorLog();
        // The log writes each backslash doubled, and the C++ literal doubles it again, hence four
        // for one in the path.
        EXPECT_NE(log.find("Navigate: the address is empty; looked for D:\\\\Documentation\\\\LATE\\\\"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find(tried), std::string::npos) << log;

        scratch_.write("install/drives/D/Documentation/LATE/Start.html", page("Late Page"));
        ASSERT_TRUE(parts().browser()->notice().offersRetry());
        // The browser hands out its notice as const; the cast lets the test call retry directly
        // instead of finding and clicking a button.
        const_cast<PanelNotice&>(parts().browser()->notice()).retry();
        // An empty StartPage is the state from before the drive came. The control is fetched
        // through parts() on each turn of the wait, because Retry replaces it and a kept reference
        // would point at the old one.
        ASSERT_TRUE(waitUntil([&] { return !parts().control().members().StartPage.empty(); }))
            << "the control built anew";
        EXPECT_TRUE(waitForHeading(QStringLiteral("Late Page")));
        EXPECT_EQ(parts().control().members().StartPage, L"D:\\Documentation\\LATE\\Start.html");
    }

    // Qt makes accepted sockets children of their server, so they are destroyed with silent_;
    // held_ holds plain pointers and frees nothing. Rows also use it to see whether a request has
    // arrived.
    QTcpServer silent_;
    QList<QTcpSocket*> held_;
};

// The panel's log lines (Qt's warnings), kept while a row asks for them;
// read once the handler is removed again.
QStringList& panelWarnings()
{
    // The list lives as long as the process, so whoever installs the handler clears it first.
    static QStringList warnings;
    return warnings;
}

// Qt may call a message handler from several threads at once, so the append is locked. Messages of
// other types are dropped while this handler is installed.
void keepPanelWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    static std::mutex kept;
    if (type == QtWarningMsg) {
        const std::lock_guard<std::mutex> lock(kept);
        panelWarnings() << text;
    }
}

// A page whose link over its top (where followLink presses) leads on.
std::string linkPage(const std::string& title, const std::string& href, const std::string& body = {})
{
    // The link is a block 300 px high and comes before the extra body, so that body can't push it
    // away from the point followLink presses.
    return page(title, "<a style=\"display:block;height:300px\" href=\"" + href + "\">" + href + "</a>" + body);
}

// A script that loops for ever once the page has loaded.
const std::string LoopLater = "<script>setTimeout(function(){for(;;){}},300)</script>";

// The search resumes one character after each match, so overlapping matches count too: "aaa" holds
// "aa" twice.
std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The peak a report names ("its memory peaked at N MiB"), -1 without one.
long reportedPeakMib(const std::string& log)
{
    // Searches from the end, so with several reports the latest counts. The conversion stops at
    // the first character that is no digit: "its memory peaked at 212 MiB" gives 212.
    const std::string mark = "its memory peaked at ";
    const std::size_t at = log.rfind(mark);
    return at == std::string::npos ? -1 : std::stol(log.substr(at + mark.size()));
}

// One fault: the catalogue it meets, what brings it about once the start
// page shows (nothing: the start page is the fault), the heading it must
// end on, the report it must leave and the time within which both come.
struct Fault {
    const char* name;
    // File name and content, written to the machine's catalogue folder before prepare runs.
    std::map<std::string, std::string> files;
    std::function<void(FaultTable&)> prepare; // before the view is opened
    std::function<void(FaultTable&)> inflict; // once "Fault Start" shows
    // Must still be the heading half a second after the row's own checks.
    QString heading;
    // A part of the expected log text. Empty is a demand of its own: the log must then hold
    // nothing at all.
    std::string report;
    // Counted from just before inflict, or from just before the view opens when there is no
    // inflict.
    int boundMilliseconds;
    // Runs even when the bound was missed, so it can also put back process-wide state that prepare
    // changed.
    std::function<void(FaultTable&)> alsoCheck;
};

// GoogleTest finds this function by its name and prints the row's name with it, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

// Fault is declared before this class, so its functions take a FaultTable& and cast it down. The
// cast holds because the one test that calls them runs on this class and passes itself. The using
// lines make the fixture's protected members reachable from those functions.
class FaultTableTest : public FaultTable, public ::testing::WithParamInterface<Fault> {
public:
    // Access for the table's functions.
    using FaultTable::clickFooterButton;
    using FaultTable::errorLog;
    using FaultTable::followLink;
    using FaultTable::headings_;
    using FaultTable::held_;
    using FaultTable::machine;
    using FaultTable::parts;
    using FaultTable::rendererPid;
    using FaultTable::runInPage;
    using FaultTable::scratch_;
    using FaultTable::silentUrl;
    using FaultTable::view_;
    using FaultTable::waitForHeading;
    using FaultTable::waitUntil;

    // The body passes the variables on after prepare, so a row may replace them there. The
    // designation is used for the installation before prepare, so a change to it would come too
    // late to move the files.
    std::shared_ptr<ProcessVariableStore> variables = machine(L"FAULT");
    std::string designation = "FAULT";

    // A file of the machine's catalogue, to write once the installation is made.
    std::filesystem::path catalogueFile(const char* name) const
    {
        return scratch_.path() / "install/drives/D/Documentation" / designation / name;
    }

    // The renderer's peak memory before the fault, in KiB.
    long peakBeforeKib = 0;
};

TEST_P(FaultTableTest, RecoversReportsAndKeepsItsBound)
{
    const Fault& fault = GetParam();
    // The installation comes first so that prepare can alter or add files in it, and the clock
    // starts after both, so their time doesn't count against the bound.
    const QString install = installWith(designation, fault.files);
    if (fault.prepare)
        fault.prepare(*this);
    QElapsedTimer clock;
    clock.start();
    open(quickSettings(install, variables));
    if (fault.inflict) {
        ASSERT_TRUE(waitForHeading(QStringLiteral("Fault Start")))
            << headings_.join(QStringLiteral(" | ")).toStdString();
        // Lets the start page settle, so that the fault meets an idle view; the clock then starts
        // again and leaves the opening out of the bound.
        QTest::qWait(300);
        clock.restart();
        fault.inflict(*this);
    }
    // Many rows end on the page they started from, so the heading alone could pass before the
    // fault is even noticed. There the report shows that the fault was met, and isBusy that the
    // recovery's load has ended.
    const bool recovered = waitUntil(
        [&] {
            return parts().heading()->text() == fault.heading && !parts().browser()->isBusy() &&
                   (fault.report.empty() || errorLog().find(fault.report) != std::string::npos);
        },
        fault.boundMilliseconds);
    // Recorded before the check, so the time appears in the test results for a missed bound as
    // well.
    RecordProperty("recovered_milliseconds", static_cast<int>(clock.elapsed()));
    EXPECT_TRUE(recovered) << "after " << clock.elapsed() << " ms the heading is \""
                           << parts().heading()->text().toStdString()
                           << "\"; headings: " << headings_.join(QStringLiteral(" | ")).toStdString() << "\nlog:\n"
                           << errorLog();
    if (fault.report.empty()) {
        EXPECT_EQ(errorLog(), "");
    }
    if (fault.alsoCheck)
        fault.alsoCheck(*this);
    // The heading stays with the page once the loads have ended.
    QTest::qWait(500);
    EXPECT_EQ(parts().heading()->text(), fault.heading);
}

// The table copies this string when it is initialized, and objects in one source file are
// initialized from top to bottom, so it must stay above Faults. The link leads somewhere only in
// rows that supply or write two.html.
const std::string StartPage =
    page("Fault Start", "<a id=\"two\" style=\"display:block;height:300px\" href=\"two.html\">two</a>");

// One row per fault, its values in the order of the struct's fields; nullptr leaves out a step.
const Fault Faults[] = {
    {"RendererKilled",
     {{"Start.html", StartPage}},
     nullptr,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         // A failed ASSERT leaves this function alone; the test body carries on and waits for the
         // recovery.
         ASSERT_GT(test.rendererPid(), 0);
         ::kill(static_cast<pid_t>(test.rendererPid()), SIGKILL);
     },
     QStringLiteral("Fault Start"),
     "was killed (signal 9), its memory peaked at",
     3000,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         // The view is back on the start page by now, so the passing notice can be seen in the
         // recorded headings alone.
         EXPECT_TRUE(test.headings_.contains(Restarted)) << "the notice said so meanwhile";
         EXPECT_GT(test.rendererPid(), 0) << "a new renderer";
     }},
    {"RendererOutOfMemory",
     {{"Start.html", StartPage}},
     nullptr,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         // Taken before the script starts, as the baseline for the reported peak. The script never
         // returns, so the renderer can't answer meanwhile; with the script heap of 48 set in
         // fault_main.cpp, 1 MiB each 20 ms fills it in about a second, inside the ping deadline
         // of 1500 ms. Memory is thus reported before silence.
         test.peakBeforeKib = posix::peakResidentKib(test.rendererPid());
         // 1 MiB each 20 ms: the renderer, too busy to answer, dies a
         // second later, well after its last answer.
         test.runInPage(QStringLiteral("const hoard = []; for (;;) { hoard.push(new Array(1 << 17).fill(1.5));"
                                       "const until = Date.now() + 20; while (Date.now() < until) {} }"));
     },
     QStringLiteral("Fault Start"),
     "ran out of memory (or failed a check: signal 5), its memory peaked at",
     5000,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         ASSERT_GT(test.peakBeforeKib, 0);
         // From KiB to MiB, plus half the script heap: a peak of 102400 KiB before the fault asks
         // for at least 100 + 24 = 124 MiB. A log without a peak gives -1 and fails.
         EXPECT_GE(reportedPeakMib(test.errorLog()), test.peakBeforeKib / 1024 + 24)
             << "the peak, not the memory at the last answer\n"
             << test.errorLog();
         EXPECT_NE(test.errorLog().find("Start.html again in 200 ms"), std::string::npos) << "loaded again once";
     }},
    {"PageDiesOfMemoryTwice",
     {{"Start.html", StartPage},
      {"two.html",
       page("Memory Hog", "<script>const hoard=[];for(;;)hoard.push(new Array(1<<20).fill(1.5));</script>")}},
     nullptr,
     [](FaultTable& t) {
         // Pressed directly, because followLink would wait for the page's heading, and this page
         // may die before it shows one.
         QTest::mouseClick(static_cast<FaultTableTest&>(t).parts().browser()->focusProxy(), Qt::LeftButton, {},
                           QPoint(50, 50));
     },
     QStringLiteral("Fault Start"),
     "ran out of memory (or failed a check: signal 5)",
     8000,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         // The first death can satisfy the row's condition while the heading still reads "Fault
         // Start", so the second one is awaited here. The log is read a second after the start
         // page is back, to catch a third death.
         ASSERT_TRUE(test.waitUntil([&] { return occurrences(test.errorLog(), "ran out of memory") == 2; }, 5000))
             << test.errorLog();
         ASSERT_TRUE(test.waitForHeading(QStringLiteral("Fault Start")));
         QTest::qWait(1000);
         const std::string log = test.errorLog();
         EXPECT_EQ(occurrences(log, "ran out of memory"), 2u) << log;
         EXPECT_EQ(occurrences(log, "two.html again in"), 1u) << "loaded again once\n" << log;
         EXPECT_NE(log.find("going to file://"), std::string::npos) << log;
         // A load of the start page as a new entry would stand at a higher index; 0 means the
         // history went back to the first entry.
         EXPECT_EQ(test.parts().browser()->history()->currentItemIndex(), 0) << "back, not a new entry";
     }},
    {"ScriptLoop",
     {{"Start.html", StartPage}},
     nullptr,
     [](FaultTable& t) { static_cast<FaultTableTest&>(t).runInPage(QStringLiteral("for (;;) {}")); },
     QStringLiteral("Fault Start"),
     "did not answer for",
     5000,
     [](FaultTable& t) {
         EXPECT_NE(static_cast<FaultTableTest&>(t).errorLog().find("procedure=\"WebBrowser_NotResponding\""),
                   std::string::npos);
     }},
    {"LoopAfterLoad",
     {{"Start.html", StartPage}, {"two.html", page("Loops Later", LoopLater)}},
     nullptr,
     [](FaultTable& t) { static_cast<FaultTableTest&>(t).followLink(QStringLiteral("Loops Later")); },
     QStringLiteral("Fault Start"),
     "two.html did not answer for",
     6000,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         // Longer than a hang takes: shown again, the page would hang again.
         QTest::qWait(2500);
         // The page's 300 ms before its loop, a ping interval of 200 ms and the deadline of 1500
         // ms add up to 2000 ms, so the wait of 2500 ms leaves room for a second hang to be
         // reported.
         const std::string log = test.errorLog();
         EXPECT_EQ(occurrences(log, "did not answer"), 1u) << log;
         EXPECT_NE(log.find("; going to file://"), std::string::npos) << log;
         EXPECT_EQ(test.parts().heading()->text(), QStringLiteral("Fault Start"));
         EXPECT_EQ(test.parts().browser()->history()->currentItemIndex(), 0);
     }},
    {"BackPressedDuringAHang",
     {{"Start.html", StartPage},
      {"two.html", linkPage("Fault Two", "three.html")},
      {"three.html", page("Loops Later", LoopLater)}},
     nullptr,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         test.followLink(QStringLiteral("Fault Two"));
         test.followLink(QStringLiteral("Loops Later"));
         // The loop starts 300 ms after the load, so the presses come some 400 ms into the hang,
         // well before the 1500 ms deadline has passed.
         QTest::qWait(700);
         // Twice: the recovery alone goes back to the page before.
         test.clickFooterButton(5);
         test.clickFooterButton(5);
     },
     QStringLiteral("Fault Start"),
     "three.html did not answer for",
     6000,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         // The history holds the start page, Fault Two and the looping page. Entry 0 means two
         // steps back, one more than the recovery takes without the presses.
         EXPECT_EQ(test.parts().browser()->history()->currentItemIndex(), 0);
         EXPECT_EQ(occurrences(test.errorLog(), "did not answer"), 1u) << test.errorLog();
     }},
    {"WorkerLoop",
     {{"Start.html", StartPage},
      {"two.html", page("Busy Worker", "<script>new Worker('spin.js');</script>")},
      {"spin.js", "for (;;) {}"}},
     nullptr,
     [](FaultTable& t) { static_cast<FaultTableTest&>(t).followLink(QStringLiteral("Busy Worker")); },
     QStringLiteral("Fault Start"),
     "two.html kept its renderer busy (50 % of a core or more) for",
     10000,
     [](FaultTable& t) {
         const std::string log = static_cast<FaultTableTest&>(t).errorLog();
         // The worker spins on a thread of its own while the page's thread stays free and answers,
         // so processor use is what gives this fault away, under a procedure name different from
         // that of a hang.
         EXPECT_NE(log.find("procedure=\"WebBrowser_RendererBusy\""), std::string::npos) << log;
         EXPECT_EQ(log.find("did not answer"), std::string::npos) << "the page itself answered\n" << log;
     }},
    // The watch rests while the renderer does: a loop that starts long
    // after the last input or load must still wake it.
    {"LoopLongAfterRest",
     {{"Start.html", StartPage},
      {"two.html", page("Loops Much Later", "<script>setTimeout(function(){for(;;){}},3000)</script>")}},
     nullptr,
     [](FaultTable& t) { static_cast<FaultTableTest&>(t).followLink(QStringLiteral("Loops Much Later")); },
     QStringLiteral("Fault Start"),
     "two.html did not answer for",
     7000,
     [](FaultTable& t) { EXPECT_EQ(occurrences(static_cast<FaultTableTest&>(t).errorLog(), "did not answer"), 1u); }},
    // A renderer that hangs without using the CPU (a request that never
    // comes back, made the old blocking way) while the watch rests is
    // found once the operator touches the page.
    {"SilentHangAtTheOperatorsTouch",
     {{"Start.html", StartPage}, {"two.html", ""}},
     nullptr,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         const std::filesystem::path two = test.catalogueFile("two.html");
         // The table leaves two.html empty because the page needs the server's port, known once
         // the fixture is set up. The false given to open makes the request synchronous: the click
         // handler blocks in send, and the page's thread waits without using the processor.
         std::ofstream(two) << page("Silent Hang", "<script>document.onclick = function () {"
                                                   " const wait = new XMLHttpRequest(); wait.open('GET', '" +
                                                       test.silentUrl(QStringLiteral("never")).toStdString() +
                                                       "', false); wait.send(); };</script>");
         test.followLink(QStringLiteral("Silent Hang"));
         // Long enough for the watch to rest.
         QTest::qWait(1500);
         // This press runs the page's click handler and so starts the hang; it is also the input
         // that has to wake the watch.
         QTest::mouseClick(test.parts().browser()->focusProxy(), Qt::LeftButton, {}, QPoint(50, 50));
     },
     QStringLiteral("Fault Start"),
     "two.html did not answer for",
     7000,
     [](FaultTable& t) {
         // An empty list would mean that the page never sent its request, and the hang would have
         // another cause.
         EXPECT_FALSE(static_cast<FaultTableTest&>(t).held_.isEmpty()) << "the request reached the server";
     }},
    {"WindowsOpenedOnLoad",
     {{"Start.html", StartPage},
      {"two.html", page("Opens Windows", "<script>for(var i=0;i<20;i++)window.open('two.html?'+i);</script>")}},
     nullptr,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         test.followLink(QStringLiteral("Opens Windows"));
         QTest::qWait(1000);
         test.clickFooterButton(5);
     },
     QStringLiteral("Fault Start"),
     "",
     3000,
     [](FaultTable& t) {
         // The start page and two.html make two entries, and going back removes neither. Windows
         // that had opened in this view would have added more.
         EXPECT_EQ(static_cast<FaultTableTest&>(t).parts().browser()->history()->count(), 2) << "no window opened";
     }},
    {"StalledHttpLoad",
     {{"Start.html", StartPage}},
     nullptr,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         // The server accepts the connection and stays silent, so the load can end by the 2000 ms
         // timeout alone; the bound of 4000 ms leaves time for the panel's own page to show.
         test.runInPage(QStringLiteral("location.href = '%1';").arg(test.silentUrl(QStringLiteral("never.html"))));
     },
     QStringLiteral("Page not loaded"),
     "never.html has not loaded within 2 s; the load is stopped",
     4000,
     nullptr},
    {"StuckFileRead",
     {{"Start.html", page("Stuck Script", "<script src=\"stuck.js\"></script>")}},
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         const auto fifo = test.catalogueFile("stuck.js");
         // Opening a named pipe for reading blocks until someone opens it for writing, which
         // nobody does here. A reader that simply opened the script file would leave a thread
         // waiting.
         ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
     },
     nullptr,
     QStringLiteral("Stuck Script"),
     "stuck.js is not a regular file",
     3000,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         // The baseline is taken after the first load, when the engine's threads already run. Each
         // press of button 8 then loads the page again and meets the pipe anew.
         const int threads = threadCount();
         for (int refresh = 0; refresh < 20; ++refresh) {
             test.clickFooterButton(8);
             ASSERT_TRUE(test.waitUntil([&] { return !test.parts().browser()->isBusy(); }, 3000));
         }
         // The engine's pools add a few threads under load; a thread left
         // waiting per refresh would add 20.
         EXPECT_LE(threadCount(), threads + 8) << "no thread left waiting per refresh";
     }},
    {"MissingFooterEntryOffscreen",
     {{"Start.html", StartPage}},
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         test.variables->set(processvar::MachineNumber, Variant::i4(2));
         // Machine 2 gets the same designation, so the start page is still found while the machine
         // number differs from the usual one.
         test.variables->set(processvar::machineDesignation(2), Variant::string(L"FAULT"));
     },
     nullptr,
     QStringLiteral("Fault Start"),
     // The reader's messages are its boxes, in every host; none is a report.
     "",
     3000,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         EXPECT_TRUE(test.parts().footer()->button(5)->isVisible()) << "the show went on past the box";
         EXPECT_FALSE(test.parts().footer()->button(9)->isVisible());
     }},
    {"NonAsciiDesignationUnderTheCLocale",
     {},
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         // The bytes C3 A4 are the UTF-8 form of U+00E4, which the designation below holds as one
         // wide character. The folder is found only if the conversion gives UTF-8 whatever the
         // locale.
         test.scratch_.write("install/drives/D/Documentation/PX 400 Pr\xC3\xA4zision/Start.html", page("Präzision"));
         test.variables = FaultTableTest::machine(L"PX 400 Pr\u00E4zision");
         // The locale belongs to the whole process, so alsoCheck sets the environment's own again
         // for the rows that follow.
         std::setlocale(LC_ALL, "C");
     },
     nullptr,
     QStringLiteral("Präzision"),
     "",
     3000,
     [](FaultTable&) { std::setlocale(LC_ALL, ""); }},
    {"BackDuringALoad",
     {{"Start.html", StartPage}, {"two.html", "<title>Slow Two</title><img src=\"SILENT\">"}},
     nullptr,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         const std::filesystem::path two = test.catalogueFile("two.html");
         // Replaces the table's SILENT placeholder, now that the port is known, before the click
         // opens the page.
         std::ofstream(two) << "<title>Slow Two</title><img src=\""
                            << test.silentUrl(QStringLiteral("p.png")).toStdString() << "\">";
         // The operator's click: a link followed by a script alone would be
         // passed over by going back.
         QTest::mouseClick(test.parts().browser()->focusProxy(), Qt::LeftButton, {}, QPoint(50, 50));
         // The title shows that the new page has arrived, and the held connection that its picture
         // is being waited for. Pressed before both, Back would not meet a load under way.
         ASSERT_TRUE(test.waitUntil(
             [&] { return test.parts().browser()->title() == QStringLiteral("Slow Two") && !test.held_.isEmpty(); },
             5000));
         ASSERT_TRUE(test.parts().browser()->isBusy()) << "its picture never comes";
         test.clickFooterButton(5);
     },
     QStringLiteral("Fault Start"),
     "",
     3000,
     nullptr},
    {"FontDpi120",
     {{"Start.html", StartPage}},
     nullptr,
     nullptr,
     QStringLiteral("Fault Start"),
     "",
     3000,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         // Set in fault_main.cpp before the application is made. Under another main function the
         // checks below would pass without trying the larger font.
         EXPECT_EQ(qgetenv("QT_FONT_DPI"), "120");
         EXPECT_EQ(inScreenPixels(*test.view_), QRect(0, 0, 1280, 1024))
             << "the screen's pixels the resolution variable names";
         const QWidget* exit = test.parts().footer()->button(FooterWidget::ExitButton);
         // Both rectangles are compared in screen pixels, as widget coordinates needn't match them
         // at this font setting.
         EXPECT_TRUE(inScreenPixels(*test.view_).contains(inScreenPixels(*exit))) << "Exit lies on the control";
         EXPECT_LE(test.parts().heading()->fontMetrics().height(), test.parts().heading()->height());
     }},
    {"HugeAndCorruptPictures",
     {{"Start.html", StartPage}},
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         const auto footer = test.scratch_.path() / "install/panel/pictures/Footer";
         std::filesystem::create_directories(footer);
         // One bit per pixel keeps the image near 3.8 MB in memory here; decoded in full at four
         // bytes per pixel it would take 121 MB.
         QImage huge(5500, 5500, QImage::Format_Mono);
         huge.fill(1);
         // The format argument makes this a PNG in spite of its .gif name, so the picture shows
         // only if the reader goes by the content.
         ASSERT_TRUE(huge.save(QString::fromStdString((footer / "F_Back.gif").string()), "PNG"));
         test.scratch_.write("install/panel/pictures/Footer/F_Forward.gif", "GIF89a not really");
     },
     nullptr,
     QStringLiteral("Fault Start"),
     "",
     5000,
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         const FooterButtonWidget* back = test.parts().footer()->button(5);
         EXPECT_FALSE(back->picture().isNull());
         EXPECT_LE(back->picture().width(), back->width()) << "read at the size it is shown";
         // The file starts like a GIF but holds no image. The button stays without a picture, and
         // the row's empty report asks that nothing be logged about it.
         EXPECT_TRUE(test.parts().footer()->button(6)->picture().isNull());
     }},
    {"WideTextIni",
     {{"Start.html", StartPage}},
     [](FaultTable& t) {
         auto& test = static_cast<FaultTableTest&>(t);
         const auto ini = test.scratch_.path() / "install/panel/Quorant/Quorant.ini";
         const QString text = QString::fromStdString(harness::readWhole(ini));
         QByteArray wide("\xFF\xFE", 2);
         // Each UTF-16 unit is two bytes in the machine's own order, which agrees with the mark FF
         // FE on a little-endian machine. "F5" becomes the four bytes 46 00 35 00.
         wide += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
         test.scratch_.write("install/panel/Quorant/Quorant.ini", wide.toStdString());
         panelWarnings().clear();
         // Installed before the view opens, because the INI file is read during the opening.
         qInstallMessageHandler(keepPanelWarning);
     },
     nullptr,
     QStringLiteral("Fault Start"),
     "",
     3000,
     [](FaultTable& t) {
         // Puts Qt's default handler back first: the list is read without the lock, and later rows
         // must not add to it.
         qInstallMessageHandler(nullptr);
         EXPECT_TRUE(panelWarnings().contains(QRegularExpression(
             "Quorant: .*Quorant.ini is saved as UTF-16 little-endian with byte-order mark, which the INI reader "
             "does not read .*save the file as ANSI or UTF-8")))
             << panelWarnings().join('\n').toStdString();
         EXPECT_FALSE(static_cast<FaultTableTest&>(t).parts().footer()->button(5)->isVisible()) << "only Exit shows";
     }},
};

// The row names become parts of the test names, so they must be unique and hold letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Faults, FaultTableTest, ::testing::ValuesIn(Faults),
                         [](const ::testing::TestParamInfo<Fault>& row) { return std::string(row.param.name); });

using RecoveryTest = FaultTable;

TEST_F(RecoveryTest, RepeatedEndsLeaveTheNoticeWithRetryWhichBringsThePageBack)
{
    open(quickSettings(installWith("FAULT", {{"Start.html", StartPage}}), machine(L"FAULT")));
    ASSERT_TRUE(waitForHeading(QStringLiteral("Fault Start")));
    endUntilRetry();
    const PanelNotice& notice = parts().browser()->notice();
    // Both numbers come from quickRecovery: the restart limit of 4 and the window of 30000 ms.
    EXPECT_NE(errorLog().find("4 ends within 30 s, waiting for Retry"), std::string::npos) << errorLog();

    const_cast<PanelNotice&>(notice).retry();
    EXPECT_TRUE(waitForHeading(QStringLiteral("Fault Start")));
    EXPECT_FALSE(parts().browser()->isNoticeShown());
}

TEST_F(RecoveryTest, TheOperatorsBackOrRefreshOutOfRetryStartsTheCountOfEndsAnew)
{
    for (const int button : {5, 8}) {
        SCOPED_TRACE(button);
        open(quickSettings(installWith("FAULT", {{"Start.html", StartPage}, {"two.html", page("Fault Two")}}),
                           machine(L"FAULT")));
        ASSERT_TRUE(waitForHeading(QStringLiteral("Fault Start")));
        // Gives Back a page to return to, and makes the results of the two buttons differ: Back
        // ends on the start page, Refresh on the second page.
        followLink(QStringLiteral("Fault Two"));
        endUntilRetry();
        clickFooterButton(button);
        const QString shown = button == 5 ? QStringLiteral("Fault Start") : QStringLiteral("Fault Two");
        ASSERT_TRUE(waitForHeading(shown));
        // The heading can come before the load has ended, and the signal below needs a live
        // renderer.
        ASSERT_TRUE(waitUntil([&] { return rendererPid() > 0 && !parts().browser()->isBusy(); }));
        // One end more: the page again by itself, no Retry.
        ::kill(static_cast<pid_t>(rendererPid()), SIGKILL);
        ASSERT_TRUE(waitForHeading(Restarted));
        // This is the fifth end, and the window of 30 s may still hold the first four. Had the
        // count not started anew, the notice would offer Retry here.
        EXPECT_FALSE(parts().browser()->notice().offersRetry()) << errorLog();
        EXPECT_TRUE(waitForHeading(shown));
        view_.reset();
        // installWith doesn't overwrite, so the folder must go before the next round, and the view
        // that uses it goes first.
        std::filesystem::remove_all(scratch_.path() / "install");
    }
}

TEST_F(RecoveryTest, RetryOnNoCataloguePageFindsADriveMountedSince)
{
    // The drive is mapped to a folder that doesn't exist yet, so the report names that folder.
    retryFindsTheDriveMountedSince(false, "/install/drives/D of drive D: is missing");
}

TEST_F(RecoveryTest, RetryOnNoCataloguePageMapsTheDrivesFolderAgain)
{
    // Here no mapping exists at all until Retry reads the drives folder again, so the report names
    // the drive alone.
    retryFindsTheDriveMountedSince(true, "drive D: is not mapped");
}

} // namespace
} // namespace quorant::tests
