/*
 * Tests how a JSON file of process variables becomes a ProcessVariableStore, and how that store
 * behaves. The file tests wrap a value form in an object with the single variable v, write it to a
 * scratch folder and read it back, checking either the typed Variant or the error text. The store
 * tests cover copying and moving, and the difference between value(), which returns nothing for an
 * unknown or failing variable, and read(), which throws a Failure.
 */
#include "host/failure.h"
#include "testing/harness/failure_of.h"
#include "testing/harness/scratch_folder.h"

#include <quorant/process_variable_names.h>
#include <quorant/process_variable_store.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace quorant {
namespace {

using harness::ScratchFolder;

// The store of a file of one variable v; the error text when there is none.
std::optional<ProcessVariableStore> readOne(const ScratchFolder& scratch, const std::string& form, std::string& error)
{
    // The form is pasted in as raw JSON, so a string has to bring its own quotes: 1280 gives {"v":
    // 1280}, and "PX-400" needs the quotes inside the C++ literal.
    return readVariablesFile(scratch.write("variables.json", "{\"v\": " + form + "}"), error);
}

// For forms that must be accepted. A refused one is recorded as a failure with its error text, and
// an empty store is returned so that the optional is not dereferenced without a value; the
// caller's own check for v then fails as well.
ProcessVariableStore readOne(const ScratchFolder& scratch, const std::string& form)
{
    std::string error;
    std::optional<ProcessVariableStore> store = readOne(scratch, form, error);
    EXPECT_TRUE(store) << form << ": " << error;
    return store.value_or(ProcessVariableStore());
}

TEST(VariablesFileTest, ValueFormsGiveTheirTypes)
{
    ScratchFolder scratch;
    // Without a type, a whole number becomes an i4 and one with a fraction or an exponent an r8,
    // so 1e3 is the r8 1000. A named type decides instead: 2 as r8 stays an r8. The lowest i4 is
    // written as -2147483647 - 1 because 2147483648 does not fit an int before the minus is
    // applied.
    const struct {
        std::string form;
        Variant expected;
    } cases[] = {
        {"\"PX-400\"", Variant::string(L"PX-400")},
        {"\"Ma\\u00dfe\"", Variant::string(L"Maße")},
        {"1280", Variant::i4(1280)},
        {"-2147483648", Variant::i4(-2147483647 - 1)},
        {"1.5", Variant::r8(1.5)},
        {"1e3", Variant::r8(1000)},
        {"true", Variant::boolean(true)},
        {"null", Variant::null()},
        {"{\"empty\": true}", Variant()},
        {"{\"type\": \"i2\", \"value\": -7}", Variant::i2(-7)},
        {"{\"type\": \"i4\", \"value\": 7}", Variant::i4(7)},
        {"{\"type\": \"r4\", \"value\": 0.8}", Variant::r4(0.8f)},
        {"{\"type\": \"r8\", \"value\": 2}", Variant::r8(2)},
        {"{\"type\": \"bool\", \"value\": false}", Variant::boolean(false)},
        {"{\"type\": \"string\", \"value\": \"1024\"}", Variant::string(L"1024")},
        {"{\"type\": \"empty\"}", Variant()},
        {"{\"type\": \"null\", \"value\": null}", Variant::null()},
    };
    for (const auto& c : cases) {
        const ProcessVariableStore store = readOne(scratch, c.form);
        // Stops the test before the dereference below. It also tells a variable that holds an
        // empty Variant, which passes, from a variable that is not there.
        ASSERT_TRUE(store.value(L"v")) << c.form;
        EXPECT_EQ(*store.value(L"v"), c.expected) << c.form;
    }
}

TEST(VariablesFileTest, AnErrorFormFailsEveryAccess)
{
    ScratchFolder scratch;
    ProcessVariableStore store = readOne(scratch, "{\"error\": 13}");
    // value() reports a failing variable as having no value, without throwing; read() and write()
    // throw.
    EXPECT_FALSE(store.value(L"v"));
    const auto failure = harness::failureOf([&] { store.read(L"v"); });
    ASSERT_TRUE(failure) << "the read must fail";
    EXPECT_EQ(failure->number(), 13);
    EXPECT_EQ(failure->description(), L"Type mismatch: the process variable \"v\" fails when read");
    // A write does not replace the error with a value: the variable fails on writing too.
    EXPECT_THROW(store.write(L"v", Variant::i4(1)), Failure);
}

TEST(VariablesFileTest, FaultsNameTheFileAndThePath)
{
    ScratchFolder scratch;
    // In the messages $ is the file's top object, so $.v.type is the type key of variable v. The
    // numbers lie just outside what the type takes: 40000 is above 32767 for an i2, 1e39 above the
    // largest 32-bit float of about 3.4e38, and 4294967296 too large for the i4 that a plain whole
    // number becomes. Without a type key, "value" itself counts as unknown.
    const struct {
        std::string form;
        std::string message;
    } cases[] = {
        {"{\"type\": \"int\", \"value\": 1}", "$.v.type: unknown type \"int\""},
        {"{\"type\": \"i2\", \"value\": 40000}", "$.v.value: expected an integer from -32768 to 32767"},
        {"{\"type\": \"i4\", \"value\": 1.5}", "$.v.value: expected an integer from -2147483648 to 2147483647"},
        {"{\"type\": \"r4\", \"value\": 1e39}", "$.v.value: expected a number within the range of a 32-bit float"},
        {"{\"type\": \"bool\", \"value\": 1}", "$.v.value: expected a boolean"},
        {"{\"type\": \"string\"}", "$.v: missing key \"value\""},
        {"{\"type\": \"empty\", \"value\": 1}", "$.v.value: a value of type empty has no value"},
        {"{\"type\": \"i4\", \"value\": 1, \"note\": 2}", "$.v: unknown key \"note\""},
        {"{\"empty\": false}", "$.v.empty: expected true"},
        {"{\"error\": \"x\"}", "$.v.error: expected an integer from -2147483648 to 2147483647"},
        {"{\"value\": 1}", "$.v: unknown key \"value\""},
        {"[1, 2]", "$.v: expected a process-variable value"},
        {"4294967296", "$.v: expected an integer from -2147483648 to 2147483647"},
    };
    for (const auto& c : cases) {
        std::string message;
        EXPECT_FALSE(readOne(scratch, c.form, message)) << c.form << " was taken";
        EXPECT_NE(message.find("variables.json: "), std::string::npos) << message;
        // Searched for as a part, since the message starts with the path of the file, which
        // differs with the scratch folder.
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
}

TEST(VariablesFileTest, AFileThatIsNoObjectOrNoJsonIsRefused)
{
    ScratchFolder scratch;
    // An array at the top level, an object that is not closed, and an empty file.
    for (const char* content : {"[]", "{\"v\": 1", ""}) {
        const auto file = scratch.write("variables.json", content);
        std::string error;
        EXPECT_FALSE(readVariablesFile(file, error)) << content;
        // rfind from position 0 can match at the start alone, so the message must begin with the
        // full path of the file.
        EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
    }
    std::string error;
    // A file that is not there is reported through the error text like a bad one, not by an
    // exception.
    EXPECT_FALSE(readVariablesFile(scratch.path() / "missing.json", error));
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;
}

// The store is a value: a copy, or what a store is moved into, is a table
// of its own, and a moved-from store is an empty one still usable.
TEST(ProcessVariableStoreTest, CopiesAreTablesOfTheirOwn)
{
    ProcessVariableStore first;
    first.set(L"a", Variant::i4(1));
    ProcessVariableStore copy = first;
    copy.set(L"a", Variant::i4(2));
    EXPECT_EQ(first.value(L"a"), Variant::i4(1));
    EXPECT_EQ(copy.value(L"a"), Variant::i4(2));
    // Assignment replaces the value that a already has here: 1 becomes 2.
    first = copy;
    EXPECT_EQ(first.value(L"a"), Variant::i4(2));

    ProcessVariableStore moved = std::move(copy);
    EXPECT_EQ(moved.value(L"a"), Variant::i4(2));
    // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is the point
    EXPECT_FALSE(copy.value(L"a"));
    copy.set(L"b", Variant::i4(3));
    EXPECT_EQ(copy.value(L"b"), Variant::i4(3));
}

TEST(ProcessVariableStoreTest, ReadsFailForUnknownNamesAndWritesCreate)
{
    ProcessVariableStore store;
    const auto unknown = harness::failureOf([&] { store.read(processvar::Resolution); });
    ASSERT_TRUE(unknown) << "an unknown variable must not be read";
    // An unknown name fails with the general automation number, whereas a variable set to fail
    // gives back its own number, as checked below.
    EXPECT_EQ(unknown->number(), errors::UnspecifiedAutomationFailure);
    EXPECT_EQ(unknown->description(), L"Automation error: there is no process variable \"parameter<.aufloesung>\"");
    // Writing needs no earlier set(): an unknown name is created.
    store.write(processvar::OcxName, Variant::string(L"Quorant"));
    EXPECT_EQ(store.read(processvar::OcxName), Variant::string(L"Quorant"));
    EXPECT_FALSE(store.value(L"ch-1.intern<.ocxname>")) << "names are compared exactly";
    store.setFailing(L"x", -2147024809);
    const auto failing = harness::failureOf([&] { store.read(L"x"); });
    ASSERT_TRUE(failing) << "a failing variable must not be read";
    EXPECT_EQ(failing->number(), -2147024809);
    // The text before the colon depends on the number: 13 gave "Type mismatch" in the file test
    // above, this one gives "Automation error".
    EXPECT_EQ(failing->description(), L"Automation error: the process variable \"x\" fails when read");
    EXPECT_EQ(failing->source(), L"ProcessVariables");
}

} // namespace
} // namespace quorant
