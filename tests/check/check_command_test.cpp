/*
 * Starts the built check program as a child process and judges it by its exit code, standard
 * output and standard error alone. Each test hands runCheck a command line; files that a run reads
 * or writes lie in a scratch folder, and the demo installation serves as input. The expected codes
 * are 0 for the rendering run, 1 for a run with a warning, and 2 for a refused command line or the
 * wide-text INI.
 */
#include "testing/harness/scratch_folder.h"

#include <QImage>
#include <QProcess>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace quorant::check {
namespace {

namespace fs = std::filesystem;

struct CheckRun {
    int exitCode;
    QByteArray output;
    QByteArray errors;
};

// Blocks until the program ends. QProcess keeps the two output channels apart by default, so
// messages on standard error cannot get into the JSON that a test parses.
CheckRun runCheck(const QStringList& arguments)
{
    QProcess check;
    check.start(QStringLiteral(QUORANT_CHECK_PROGRAM), arguments);
    // The limit is 150 seconds, in milliseconds. EXPECT is needed because ASSERT cannot return
    // from a function with a result; after a failed start or a timeout the run is still returned,
    // and the test goes on with it.
    EXPECT_TRUE(check.waitForFinished(150000));
    return CheckRun{check.exitCode(), check.readAllStandardOutput(), check.readAllStandardError()};
}

TEST(CheckCommand, WritesJsonWithTheExitCode)
{
    const harness::ScratchFolder scratch;
    // The last name, "aufloesng", lacks the "u" of "aufloesung" and is the one unknown name. The
    // summary must count exactly one warning, so an entry added here must not raise another.
    const fs::path variables = scratch.write(
        "variables.json", "{\"parameter<.aufloesung>\": 1024, \"Ch-1.intern_v<.i1_01>\": 1,\n"
                          " \"parameter<.maschinenanzahl>\": 2, \"parameter<.maschinenbez_1>\": \"PX-400\",\n"
                          " \"parameter<.maschinenbez_2>\": \"RT-250\",\n"
                          " \"Ch-1.param_client<.arabisch>\": 0, \"parameter<.aufloesng>\": 800}\n");
    const CheckRun run =
        runCheck({QStringLiteral("--install"), QStringLiteral(QUORANT_DEMO_DIR), QStringLiteral("--variables"),
                  QString::fromStdString(variables.string()), QStringLiteral("--json")});
    const nlohmann::json report = nlohmann::json::parse(run.output.toStdString());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(report["exit_code"], 1);
    EXPECT_EQ(report["summary"]["warnings"], 1);
    bool found = false;
    // The finding may stand in any section: the test fixes its code and severity, not its place.
    for (const auto& section : report["sections"]) {
        for (const auto& finding : section["findings"])
            found = found || (finding["code"] == "variables-unknown-name" && finding["severity"] == "warning");
    }
    EXPECT_TRUE(found) << report.dump(2);
}

TEST(CheckCommand, RendersEveryResolutionAndEveryPageWithContactSheets)
{
    const harness::ScratchFolder scratch;
    const fs::path screens = scratch.path() / "screens";
    const CheckRun run = runCheck({QStringLiteral("--machine"), QStringLiteral("2"), QStringLiteral("--render"),
                                   QString::fromStdString(screens.string()), QStringLiteral("--all-pages")});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    for (const char* width : {"1280", "1024", "800"})
        EXPECT_TRUE(fs::is_regular_file(screens / (std::string("machine2-") + width + ".png"))) << width;
    const std::string index = harness::readWhole(screens / "index.html");
    EXPECT_NE(index.find("<img src=\"machine2-800.png\""), std::string::npos) << index;
    // Every page of the demo's second machine, at the browser's size at 1280.
    const QImage first(QString::fromStdString((screens / "machine2-page001.png").string()));
    // A missing or unreadable file loads as a null image of size 0 x 0, so this also proves that
    // the page was written.
    EXPECT_EQ(first.size(), QSize(1280, 764));
    EXPECT_TRUE(fs::is_regular_file(screens / "machine2-page007.png"));
    const std::string sheet = harness::readWhole(screens / "pages.html");
    EXPECT_NE(sheet.find("D:\\Documentation\\RT-250\\maintenance.html<br>\"RT-250 · Maintenance schedule\""),
              std::string::npos)
        << sheet;
}

TEST(CheckCommand, RefusesAMistakenCommandLine)
{
    struct Case {
        QStringList arguments;
        const char* message; // on standard error
    };
    const Case cases[] = {
        {{QStringLiteral("--resolution"), QStringLiteral("1152")}, "--resolution takes 1280, 1024 or 800"},
        {{QStringLiteral("--machine"), QStringLiteral("0")}, "--machine takes a machine number from 1"},
        // The demo's variables file counts two machines.
        {{QStringLiteral("--machine"), QStringLiteral("3")}, "--machine 3: the variables file counts 2 machines"},
    };
    for (const Case& c : cases) {
        const CheckRun run = runCheck(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(' ').toStdString();
        // A refusal goes to standard error only; standard output stays empty even in part.
        EXPECT_TRUE(run.output.isEmpty()) << run.output.toStdString();
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
    }
}

// A wide-text INI file's NULs must not reach a report that a build server
// keeps or parses.
TEST(CheckCommand, WritesNoNulOfAWideTextIni)
{
    const harness::ScratchFolder scratch;
    // The INI file is overwritten below, so the test works on a copy and leaves the demo as it is
    // for the other tests.
    for (const char* part : {"panel", "drives"})
        fs::copy(fs::path(QUORANT_DEMO_DIR) / part, scratch.path() / part, fs::copy_options::recursive);
    const fs::path ini = scratch.path() / "panel/Quorant/Quorant.ini";
    const QString text = QString::fromStdString(harness::readWhole(ini));
    // The length is given explicitly, and the two bytes are the UTF-16 little-endian mark.
    QByteArray wide("\xFF\xFE", 2);
    // Two bytes for each UTF-16 unit, in the host's byte order, which has to be little-endian to
    // agree with the mark. An ASCII character thus brings a NUL: "[" becomes 5B 00.
    wide += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    scratch.write("panel/Quorant/Quorant.ini", wide.toStdString());
    const QStringList install = {QStringLiteral("--install"), QString::fromStdString(scratch.path().string())};
    const CheckRun textRun = runCheck(install);
    const CheckRun jsonRun = runCheck(install + QStringList{QStringLiteral("--json")});
    for (const CheckRun* run : {&textRun, &jsonRun}) {
        EXPECT_EQ(run->exitCode, 2);
        EXPECT_FALSE(run->output.contains('\0'));
        // Shows that the encoding was recognised; without this, a run that never read the file
        // would pass the NUL check too.
        EXPECT_TRUE(run->output.contains("UTF-16 little-endian with byte-order mark")) << run->output.toStdString();
    }
    EXPECT_EQ(nlohmann::json::parse(jsonRun.output.toStdString())["exit_code"], 2);
}

} // namespace
} // namespace quorant::check
