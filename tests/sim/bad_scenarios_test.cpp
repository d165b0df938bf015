// The simulator refuses a scenario that does not follow the format: exit
// status 2 and one line on standard error naming the file and the JSON path.

#include "testing/harness/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// The files of this run, in a folder of its own that goes at exit.
std::string scratchDir()
{
    // Created on the first call and shared by later ones in this process; its destructor runs at
    // normal exit. The slash added below lets callers append a bare file name.
    static const quorant::harness::ScratchFolder folder;
    return folder.path().string() + "/";
}

// The outcome of one simulator process. A status of -1 means that it did not exit normally, for
// example because a signal ended it.
struct SimRun {
    int status = -1;
    std::string out;
    std::string err;
};

// ctest runs the tests in parallel: each writes its own output files.
SimRun runSim(const std::string& arguments)
{
    // This is null outside a running test, so runSim may only be called from a test body.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string base = scratchDir() + test->test_suite_name() + "." + test->name();
    // Names of parameterised tests contain slashes, which would point into folders that do not
    // exist. "Table/BadScenarioTest" becomes "Table_BadScenarioTest"; the address comparison
    // leaves the slashes of the scratch folder itself untouched.
    for (char& c : base)
        if (c == '/' && &c >= base.data() + scratchDir().size())
            c = '_';
    // The shell splits the arguments, since they are not quoted: "a.json b.json" arrives as two,
    // an empty string as none. A scenario path must therefore hold no spaces.
    const std::string command = std::string(QUORANT_SIM) + " " + arguments + " >" + base + ".out 2>" + base + ".err";
    // The result is a wait status, not the exit code, so it has to be unpacked with the macros
    // below. A program the shell cannot find gives 127 and is not mistaken for the expected 2.
    const int raw = std::system(command.c_str());
    // The output is read at once, because another run in the same test writes to the same two
    // files.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, quorant::harness::readWhole(base + ".out"),
            quorant::harness::readWhole(base + ".err")};
}

// One refused scenario. The name becomes part of both the test name and the file name, so it must
// be unique and consist of letters, digits and underscores.
struct BadScenario {
    const char* name;
    const char* json;
    const char* message; // after "FILE: "
};

// A path starts at $ for the whole document, and list positions count from 0: in ["initialize",
// "shw"] the fault is at $.events[1]. Keys that are not plain words appear quoted in brackets, as
// in $.children["Fußzeile"]. The strings are raw where they hold quotes or backslashes, so
// "C:\\a.ini" stands in the JSON with its escape and is expected in the message in the same
// escaped form. A row contains one fault, and the message must match to the last character.
const BadScenario BadScenarios[] = {
    {"NotAnObject", R"([1])", "$: expected an object"},
    {"UnknownTopKey", R"({"enviroment": {}})", R"($: unknown key "enviroment")"},
    {"UnknownEvent", R"({"events": ["initialize", "shw"]})", R"($.events[1]: unknown event "shw")"},
    {"EventsNotAList", R"({"events": "show"})", "$.events: expected an array"},
    {"EventNeitherNameNorObject", R"({"events": [7]})", "$.events[0]: expected an event name or an object"},
    {"ButtonWithoutNumber", R"({"events": [{"event": "button"}]})", R"($.events[0]: event "button" needs "number")"},
    {"ButtonAsName", R"({"events": ["show", "button"]})", R"($.events[1]: event "button" needs "number")"},
    {"ButtonNumberTooLarge", R"({"events": [{"event": "button", "number": 40000}]})",
     "$.events[0].number: expected an integer from -32768 to 32767"},
    {"ButtonNumberNotInteger", R"({"events": [{"event": "button", "number": 5.5}]})",
     "$.events[0].number: expected an integer from -32768 to 32767"},
    {"NumberOnAnotherEvent", R"({"events": [{"event": "show", "number": 5}]})", R"($.events[0]: unknown key "number")"},
    {"InstanceZero", R"({"events": [{"event": "show", "instance": 0}]})",
     "$.events[0].instance: expected an integer from 1 to 2147483647"},
    {"EventNameMissing", R"({"events": [{"instance": 2}]})", R"($.events[0]: missing key "event")"},
    {"EventNameNotAString", R"({"events": [{"event": true}]})", "$.events[0].event: expected a string"},
    {"UpdateAsName", R"({"events": ["update"]})", R"($.events[0]: event "update" needs "world")"},
    {"UpdateWithEvents", R"({"events": [{"event": "update", "world": {"events": []}}]})",
     R"($.events[0].world: unknown key "events")"},
    {"UpdateWithBadValue", R"({"events": ["show", {"event": "update", "world": {"heading": {"font_size": "big"}}}]})",
     "$.events[1].world.heading.font_size: expected a number"},
    {"WorldOnAnotherEvent", R"({"events": [{"event": "tick", "world": {}}]})", R"($.events[0]: unknown key "world")"},
    {"EnvironmentValueNotAString", R"({"environment": {"DokuDir": 5}})", "$.environment.DokuDir: expected a string"},
    {"UnknownValueType", R"({"process_variables": {"some<.variable>": {"type": "i8", "value": 1}}})",
     R"($.process_variables["some<.variable>"].type: unknown type "i8")"},
    {"I2OutOfRange", R"({"process_variables": {"x": {"type": "i2", "value": 40000}}})",
     "$.process_variables.x.value: expected an integer from -32768 to 32767"},
    {"TypedValueMissing", R"({"process_variables": {"x": {"type": "string"}}})",
     R"($.process_variables.x: missing key "value")"},
    {"EmptyWithValue", R"({"process_variables": {"x": {"type": "empty", "value": 3}}})",
     "$.process_variables.x.value: a value of type empty has no value"},
    {"EmptyFalse", R"({"process_variables": {"x": {"empty": false}}})", "$.process_variables.x.empty: expected true"},
    {"ErrorWithValue", R"({"process_variables": {"x": {"error": 5, "value": 1}}})",
     R"($.process_variables.x: unknown key "value")"},
    {"ValueObjectWithoutForm", R"({"process_variables": {"x": {}}})",
     R"($.process_variables.x: expected {"empty": true}, {"error": N} or {"type": T, "value": V})"},
    {"ValueList", R"({"process_variables": {"x": [1]}})", "$.process_variables.x: expected a process-variable value"},
    {"IntegerBeyond32Bits", R"({"process_variables": {"x": 4294967296}})",
     "$.process_variables.x: expected an integer from -2147483648 to 2147483647"},
    {"FileUnknownKey", R"({"files": {"C:\\a.ini": {"content": "x", "hiden": true}}})",
     R"($.files["C:\\a.ini"]: unknown key "hiden")"},
    {"FileNumber", R"({"files": {"C:\\a.ini": 3}})", R"($.files["C:\\a.ini"]: expected a string or an object)"},
    {"DirectoryNotAString", R"({"directories": ["C:\\x", 1]})", "$.directories[1]: expected a string"},
    {"TwipsPerPixelOneNumber", R"({"twips_per_pixel": [15]})", "$.twips_per_pixel: expected an array of two numbers"},
    {"TwipsPerPixelText", R"({"twips_per_pixel": [15, "x"]})", "$.twips_per_pixel[1]: expected a number"},
    {"BusyEmpty", R"({"browser": {"busy": []}})", "$.browser.busy: expected at least one value"},
    {"BusyNotBoolean", R"({"browser": {"busy": [true, 1]}})", "$.browser.busy[1]: expected a boolean"},
    {"RefuseUnknownMember", R"({"browser": {"refuse": ["Navigat"]}})",
     R"($.browser.refuse[0]: unknown browser member "Navigat")"},
    {"BrowserUnknownKey", R"({"browser": {"title": ["x"]}})", R"($.browser: unknown key "title")"},
    {"UnknownChild", R"({"children": {"Footer": {"fail": []}}})", R"($.children: unknown child "Footer")"},
    {"ChildUnknownKey", R"({"children": {"Fußzeile": {"fails": []}}})",
     R"($.children["Fußzeile"]: unknown key "fails")"},
    {"ChildFailNotAList", R"({"children": {"Header": {"fail": "Top"}}})", "$.children.Header.fail: expected an array"},
    {"AlignmentFraction", R"({"heading": {"alignment": 1.5}})",
     "$.heading.alignment: expected an integer from -32768 to 32767"},
    {"HeadingUnknownKey", R"({"heading": {"size": 12}})", R"($.heading: unknown key "size")"},
    {"FlagNotBoolean", R"({"module_file_fails": "yes"})", "$.module_file_fails: expected a boolean"},
    {"ModuleFileNotAString", R"({"module_file": null})", "$.module_file: expected a string"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadScenario. Without it a failing test would print the bytes of the struct instead of the JSON.
void PrintTo(const BadScenario& bad, std::ostream* out) { *out << bad.json; }

class BadScenarioTest : public testing::TestWithParam<BadScenario> {};

TEST_P(BadScenarioTest, ExitsWithStatus2AndNamesThePath)
{
    const BadScenario& bad = GetParam();
    const std::string file = scratchDir() + bad.name + ".json";
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // the simulator starts. Binary mode keeps the bytes as written.
    std::ofstream(file, std::ios::binary) << bad.json;
    const SimRun run = runSim(file);
    EXPECT_EQ(run.status, 2);
    // Comparing the whole of standard error also rules out a second line or a missing line end.
    EXPECT_EQ(run.err, file + ": " + bad.message + "\n");
    EXPECT_EQ(run.out, "") << "nothing runs before the whole scenario is checked";
}

INSTANTIATE_TEST_SUITE_P(Table, BadScenarioTest, testing::ValuesIn(BadScenarios),
                         [](const testing::TestParamInfo<BadScenario>& param) {
                             // Replaces the default running number, so that a failing row can be
                             // recognised and selected by its name.
                             return std::string(param.param.name);
                         });

TEST(SimCommandLine, InvalidJsonGivesItsPlace)
{
    const std::string file = scratchDir() + "broken.json";
    std::ofstream(file, std::ios::binary) << "{\"events\": [\n  \"show\",\n}";
    const SimRun run = runSim(file);
    EXPECT_EQ(run.status, 2);
    // rfind with position 0 tests for a prefix; the parser's own details after it are left open.
    EXPECT_EQ(run.err.rfind(file + ": invalid JSON at line 3, column 1: syntax error", 0), 0u) << run.err;
    // The first line end must also be the last character.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
}

TEST(SimCommandLine, MissingFileAndWrongArgumentsExitWith2)
{
    // Nothing creates this file. The scratch folder belongs to this run, so no leftover can have
    // the name.
    const std::string missing = scratchDir() + "no-such-scenario.json";
    const SimRun run = runSim(missing);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind(missing + ": cannot be read", 0), 0u) << run.err;

    // The simulator takes exactly one scenario, so none and two are both refused.
    EXPECT_EQ(runSim("").status, 2);
    EXPECT_EQ(runSim("a.json b.json").status, 2);
}

TEST(SimCommandLine, HelpPrintsUsage)
{
    const SimRun run = runSim("--help");
    EXPECT_EQ(run.status, 0);
    // Help that was asked for is a success and goes to standard output, unlike the error messages.
    // The line end in the prefix pins the whole first line.
    EXPECT_EQ(run.out.rfind("usage: quorant-sim SCENARIO.json\n", 0), 0u) << run.out;
}

} // namespace
