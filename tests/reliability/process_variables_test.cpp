// Every variable the control reads, holding every kind of value: what
// converts is taken, what does not is reported once under the procedure
// that reads it and leaves its target as it was; the control goes on.

#include "report_expectations.h"
#include "testing/harness/good_world.h"

#include <quorant/process_variable_names.h>

#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace quorant::reliability {

using harness::goodIniText;
using harness::goodWorld;
using harness::IniFile;
using harness::IniName;
using harness::StartPage;
namespace {

// A conversion that fails with this error number.
struct Error {
    std::int32_t number;
};

// Serves twice: as the number a scripted read or write fails with, and as the number the table
// expects when the variable is missing altogether.
constexpr std::int32_t AutomationError = errors::UnspecifiedAutomationFailure;

// One row of the table: what the variable holds, and what a reader of each target type must make
// of it. An Error in a column means that the read or the conversion fails with that number; a
// plain value is the converted result.
struct ValueForm {
    const char* name;
    std::optional<fake::FakeProcessVariable> variable; // nullopt: not there at all
    std::variant<std::int16_t, Error> asInt16;
    std::variant<std::wstring, Error, std::monostate> asString; // monostate: any text
    std::variant<bool, Error> asBool;
};

// The second member is the error number of the access: nullopt lets it succeed with v, while a
// number, as failingWith sets it, makes it fail.
fake::FakeProcessVariable holding(Variant v) { return {std::move(v), std::nullopt}; }
fake::FakeProcessVariable failingWith(std::int32_t number) { return {Variant(), number}; }

const std::vector<ValueForm>& forms()
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Inf = std::numeric_limits<double>::infinity();
    // Range and type are judged per target: 40000 exceeds 32767 and overflows as Int16 (6), yet it
    // is valid text and, being nonzero, true. Halves round to the even neighbour, 2.5 to 2 and
    // -0.5 to 0, but -0.5 is still true as Bool, so no rounding may come before that test for
    // zero. True becomes -1. Digits in text go through a number even for Bool, so ten thousand
    // nines give 6 there too, whereas text that is neither a number nor a truth word gives 13.
    static const std::vector<ValueForm> table{
        {"Empty", holding(Variant()), std::int16_t{0}, L"", false},
        {"Null", holding(Variant::null()), Error{94}, Error{94}, Error{94}},
        {"I2Max", holding(Variant::i2(32767)), std::int16_t{32767}, L"32767", true},
        {"I2Min", holding(Variant::i2(-32768)), std::int16_t{-32768}, L"-32768", true},
        {"I4Beyond16Bits", holding(Variant::i4(40000)), Error{6}, L"40000", true},
        {"I4Min", holding(Variant::i4(std::numeric_limits<std::int32_t>::min())), Error{6}, L"-2147483648", true},
        {"R4Half", holding(Variant::r4(2.5f)), std::int16_t{2}, L"2.5", true},
        {"R8NegativeHalf", holding(Variant::r8(-0.5)), std::int16_t{0}, L"-0.5", true},
        {"R8Huge", holding(Variant::r8(1e300)), Error{6}, std::monostate{}, true},
        {"R8NaN", holding(Variant::r8(NaN)), Error{6}, std::monostate{}, true},
        {"R8Infinity", holding(Variant::r8(-Inf)), Error{6}, std::monostate{}, true},
        {"BoolTrue", holding(Variant::boolean(true)), std::int16_t{-1}, L"True", true},
        {"BoolFalse", holding(Variant::boolean(false)), std::int16_t{0}, L"False", false},
        {"Byte", holding(Variant::byte(255)), std::int16_t{255}, L"255", true},
        {"NumericText", holding(Variant::string(L" 12 ")), std::int16_t{12}, L" 12 ", true},
        {"WordTrue", holding(Variant::string(L"tRUE")), std::int16_t{-1}, L"tRUE", true},
        {"OtherText", holding(Variant::string(L"Press")), Error{13}, L"Press", Error{13}},
        {"EmptyText", holding(Variant::string(L"")), Error{13}, L"", Error{13}},
        {"TextOf10000", holding(Variant::string(std::wstring(10000, L'9'))), Error{6}, std::wstring(10000, L'9'),
         Error{6}},
        {"NumberWord", holding(Variant::string(L"-Infinity")), Error{13}, L"-Infinity", Error{13}},
        {"ReadFailsWith5", failingWith(5), Error{5}, Error{5}, Error{5}},
        {"ReadFailsInTheVisualisation", failingWith(AutomationError), Error{AutomationError}, Error{AutomationError},
         Error{AutomationError}},
        {"Missing", std::nullopt, Error{AutomationError}, Error{AutomationError}, Error{AutomationError}},
    };
    return table;
}

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of raw bytes.
void PrintTo(const ValueForm& form, std::ostream* out) { *out << form.name; }

// Selects the ValueForm column that holds the expected outcome for a reader.
enum class Kind { Int16, String, Bool };

// The machine number's designation variable is there for every number a
// form can give, so that only the form's own failure is reported.
const std::int16_t MachineNumbers[] = {0, 1, 2, 12, -1, 255, 32767, -32768};

// One place where the control reads a variable. The name is also the key by which the test picks
// its checks, so renaming a row means changing the comparison there; proc is the procedure a
// failure must be reported under.
struct Reader {
    const char* name;
    std::wstring variable;
    Kind kind;
    const char* proc;
};

// The designation row uses machine 1's variable, so its forms reach the control only while
// goodWorld() gives 1 as the machine number.
const Reader Readers[] = {
    {"MachineNumber", processvar::MachineNumber, Kind::Int16, "UserControl_Initialize"},
    {"MachineCount", processvar::MachineCount, Kind::Int16, "UserControl_Initialize"},
    {"MachineDesignation", processvar::machineDesignation(1), Kind::String, "UserControl_Initialize"},
    {"ScreenResolution", processvar::Resolution, Kind::Int16, "HoleAufloesung"},
    {"ArabicClient", processvar::ArabicClient, Kind::Bool, "HoleAufloesung"},
};

void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.name; }

using VariableCase = std::tuple<Reader, ValueForm>;

// Runs each reader with each form: 5 readers and 23 forms make 115 tests.
class ProcessVariableTest : public ::testing::TestWithParam<VariableCase> {};

// A template because the outcome variants differ in their alternatives. A value yields nullopt,
// and so does monostate: text left open still counts as a successful conversion.
template <typename Variantish> std::optional<std::int32_t> errorOf(const Variantish& outcome)
{
    if (const Error* e = std::get_if<Error>(&outcome))
        return e->number;
    return std::nullopt;
}

TEST_P(ProcessVariableTest, ConvertsOrReportsOnceAndGoesOn)
{
    const auto& [reader, form] = GetParam();
    fake::FakeWorld world = goodWorld();
    // This loop has to run before the form is put in place: machine 1 is in the list, and its
    // designation is itself a variable under test, which the loop would otherwise overwrite with
    // good text.
    for (const std::int16_t m : MachineNumbers)
        world.processVariables[processvar::machineDesignation(static_cast<std::int16_t>(m))] =
            holding(Variant::string(L"Press 4711"));
    if (form.variable)
        world.processVariables[reader.variable] = *form.variable;
    else
        world.processVariables.erase(reader.variable);
    ControlLife life(world);
    life.fullLife();

    std::optional<std::int32_t> error;
    // Only the column of the reader's own type counts: I4Beyond16Bits gives error 6 for
    // MachineCount but none for ArabicClient.
    switch (reader.kind) {
    case Kind::Int16: error = errorOf(form.asInt16); break;
    case Kind::String: error = errorOf(form.asString); break;
    case Kind::Bool: error = errorOf(form.asBool); break;
    }
    std::vector<Expected> expected;
    // times keeps its default of 1, so a failure reported again at the second show would fail the
    // test.
    if (error)
        expected.push_back({reader.proc, static_cast<double>(*error)});

    const QuorantMembers& m = life.control().members();
    const ResolutionState& r = life.state().global.resolution;
    const std::string target = reader.name;
    if (target == "MachineNumber") {
        // A failed read leaves 0. The range check below works in int and cannot overflow itself:
        // 317 gives 31700 + 1010 = 32710, which fits 16 bits, while 318 gives 32810, which does
        // not; on the other side -328 gives -32800, below -32768. Of the forms, only 32767 and
        // -32768 go beyond these limits.
        const std::int16_t number = error ? 0 : std::get<std::int16_t>(form.asInt16);
        EXPECT_EQ(m.MachineNumber, number);
        // Text numbers of a machine beyond -327 to 317 overflow: ten
        // reports at each of the two shows.
        if (number * 100 + 1000 + 10 > 32767 || number * 100 < -32768)
            expected.push_back({"UserControl_Show", 6, 20});
    } else if (target == "MachineCount") {
        // No range is imposed on the count: -32768 from I2Min must arrive as it is.
        EXPECT_EQ(m.MachineCount, error ? 0 : std::get<std::int16_t>(form.asInt16));
    } else if (target == "MachineDesignation") {
        // A form whose text is left open, such as R8Huge, enters neither branch; for it only the
        // reports and the checks at the end count.
        if (error) {
            EXPECT_EQ(m.MachineDesignation, L"");
        } else if (const auto* text = std::get_if<std::wstring>(&form.asString)) {
            EXPECT_EQ(m.MachineDesignation, *text);
        }
    } else if (target == "ScreenResolution") {
        EXPECT_EQ(r.ScreenResolution, 1280) << "whatever it held, the design width is kept";
        EXPECT_EQ(r.FactorX, 1.0f);
    } else {
        // False is also what an unset flag holds, so an error must leave it false even though the
        // other forms mostly set it.
        EXPECT_EQ(r.ArabicClient, error ? false : std::get<bool>(form.asBool));
    }

    EXPECT_TRUE(reportsAre(life.reports(), expected));
    EXPECT_TRUE(everyFailureReported(life));
    // One navigation for each of the two shows: whatever the variable held, the start page is
    // still opened.
    EXPECT_EQ(life.calls("browser.navigate").size(), 2u);
    EXPECT_EQ(life.checkStillWorking(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, ProcessVariableTest,
                         ::testing::Combine(::testing::ValuesIn(Readers), ::testing::ValuesIn(forms())),
                         [](const auto& test) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores; joining both rows gives, for instance,
                             // MachineCount_I4Min.
                             return std::string(std::get<0>(test.param).name) + "_" + std::get<1>(test.param).name;
                         });

// The one variable the control writes: a refused write is reported once
// and the start-up goes on with the machine's identity.
TEST(ProcessVariableWriteTest, ARefusedWriteOfTheComponentNameIsReportedOnce)
{
    for (const std::int32_t number : {5, AutomationError}) {
        SCOPED_TRACE(number);
        fake::FakeWorld world = goodWorld();
        // The error number set on the variable refuses the control's write, just as it fails a
        // read in the table above.
        world.processVariables[processvar::OcxName] = failingWith(number);
        ControlLife life(world);
        life.fullLife();

        EXPECT_TRUE(reportsAre(life.reports(), {{"UserControl_Initialize", static_cast<double>(number)}}));
        EXPECT_TRUE(everyFailureReported(life));
        EXPECT_EQ(life.control().members().MachineDesignation, L"Press 4711");
        EXPECT_EQ(life.control().members().StartPage, StartPage);
        EXPECT_EQ(life.checkStillWorking(), "");
    }
}

// No visualisation at all: every read and the write fail to create the
// access object, each reported once, and the control runs on defaults.
TEST(ProcessVariableWriteTest, NoAccessObjectReportsEachUseAndTheControlRunsOnDefaults)
{
    fake::FakeWorld world = goodWorld();
    world.processVariablesAvailable = false;
    ControlLife life(world);
    life.fullLife();

    // The counts add up from the single uses: two reads in HoleAufloesung (resolution and Arabic
    // flag), and in UserControl_Initialize three reads (number, count, designation) plus the write
    // of the component name. Another variable used by the control changes them.
    EXPECT_TRUE(reportsAre(life.reports(), {{"HoleAufloesung", 429, 2}, {"UserControl_Initialize", 429, 4}}));
    EXPECT_TRUE(everyFailureReported(life));
    EXPECT_EQ(life.state().global.resolution.ScreenResolution, 1280);
    EXPECT_EQ(life.control().members().MachineNumber, 0);
    EXPECT_EQ(life.checkStillWorking(), "");
}

} // namespace
} // namespace quorant::reliability
