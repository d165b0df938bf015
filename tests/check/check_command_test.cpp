/*
 * Starts the check program as a separate process and looks at what a caller gets from it: the exit
 * code, the JSON on standard output and the rendered files. The tests share one helper that runs
 * the program and collects its exit code and output.
 */
#include "testing/harness/scratch_folder.h"

#include <QProcess>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace quorant::check {
namespace {

namespace fs = std::filesystem;

struct CheckRun {
    int exitCode;
    QByteArray output;
};

CheckRun runCheck(const QStringList& arguments)
{
    QProcess check;
    check.start(QStringLiteral(QUORANT_CHECK_PROGRAM), arguments);
    // Waits at most 150 seconds. EXPECT and not ASSERT, which cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(check.waitForFinished(150000));
    return CheckRun{check.exitCode(), check.readAllStandardOutput()};
}

TEST(CheckCommand, WritesJsonWithTheExitCode)
{
    const harness::ScratchFolder scratch;
    // The last key, with aufloesng, lacks a letter that the first key has. It is the unknown name
    // behind the single warning, and so behind exit code 1.
    const fs::path variables = scratch.write(
        "variables.json", "{\"parameter<.aufloesung>\": 1024, \"Ch-1.intern_v<.i1_01>\": 1,\n"
                          " \"parameter<.maschinenanzahl>\": 2, \"parameter<.maschinenbez_1>\": \"PX-400\",\n"
                          " \"parameter<.maschinenbez_2>\": \"RT-250\",\n"
                          " \"Ch-1.param_client<.arabisch>\": 0, \"parameter<.aufloesng>\": 800}\n");
    const CheckRun run =
        runCheck({QStringLiteral("--install"), QStringLiteral(QUORANT_DEMO_DIR), QStringLiteral("--variables"),
                  QString::fromStdString(variables.string()), QStringLiteral("--json")});
    // parse throws on anything but one JSON document, so other text on standard output fails the
    // test as well.
    const nlohmann::json report = nlohmann::json::parse(run.output.toStdString());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(report["exit_code"], 1);
    EXPECT_EQ(report["summary"]["warnings"], 1);
    bool found = false;
    for (const auto& section : report["sections"]) {
        for (const auto& finding : section["findings"])
            found = found || (finding["code"] == "variables-unknown-name" && finding["severity"] == "warning");
    }
    EXPECT_TRUE(found) << report.dump(2);
}

TEST(CheckCommand, RendersEveryResolutionWithAContactSheet)
{
    const harness::ScratchFolder scratch;
    // Not created here: the program has to make the folder itself.
    const fs::path screens = scratch.path() / "screens";
    const CheckRun run = runCheck({QStringLiteral("--machine"), QStringLiteral("2"), QStringLiteral("--render"),
                                   QString::fromStdString(screens.string())});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    // No resolution is passed, and the run still has to leave one picture for each of the three
    // widths.
    for (const char* width : {"1280", "1024", "800"})
        EXPECT_TRUE(fs::is_regular_file(screens / (std::string("machine2-") + width + ".png"))) << width;
    const std::string index = harness::readWhole(screens / "index.html");
    EXPECT_NE(index.find("<img src=\"machine2-800.png\""), std::string::npos) << index;
}

TEST(CheckCommand, RefusesAMistakenCommandLine)
{
    // 1152 is none of the three widths rendered above.
    EXPECT_EQ(runCheck({QStringLiteral("--resolution"), QStringLiteral("1152")}).exitCode, 2);
}

} // namespace
} // namespace quorant::check
