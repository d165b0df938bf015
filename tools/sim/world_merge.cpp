/*
 * Applies a JSON patch to a FakeWorld, one top-level key at a time. mergeWorld looks each key up
 * in a static table whose handlers either assign a field directly or pass the value to one of the
 * merge helpers. Those helpers read through the shared JSON checks and carry a JsonPath down with
 * the value, so a fault names the spot in the scenario where it arose. Changes go straight into
 * the caller's world with no rollback, so what was applied before a fault stays applied.
 */
#include "tools/sim/world_merge.h"

#include "host/text.h"
#include "standin/value_form.h"
#include "testing/fake/fake_children.h"

#include <algorithm>
#include <cmath>

#include <functional>
#include <limits>
#include <map>

namespace quorant::sim {

namespace {

using fake::FakeWorld;

// The range of std::int16_t held in 64 bits, which mergeHeading passes to integer() ahead of its
// narrowing cast.
constexpr std::int64_t Int16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t Int16Max = std::numeric_limits<std::int16_t>::max();

// An empty array is accepted and gives an empty vector, so a patch can clear a list such as
// directories with [].
std::vector<std::wstring> strings(const Json& value, const JsonPath& at)
{
    std::vector<std::wstring> result;
    const Json::array_t& items = array(value, at);
    for (std::size_t i = 0; i < items.size(); ++i)
        result.push_back(wideString(items[i], at.index(i)));
    return result;
}

// Names that the patch leaves out keep their entries, and nothing here removes one. The read
// finishes before insert_or_assign runs, so a faulty entry leaves its old value in place, while
// entries handled earlier in the loop stay changed.
template <typename Map, typename Read> void mergeEntries(const Json& value, const JsonPath& at, Map& into, Read read)
{
    for (const auto& [name, entry] : object(value, at))
        into.insert_or_assign(fromUtf8(name), read(entry, at.key(name)));
}

fake::FakeProcessVariable processVariable(const Json& value, const JsonPath& at)
{
    ProcessVariableForm form = readProcessVariableForm(value, at);
    return {std::move(form.value), form.error};
}

// Builds a whole new file from either a plain string, taken as the content, or an object. Fields
// not given take FakeFile's defaults, not the values of an earlier file of that name: patching
// {"hidden": true} over a file with content "abc" drops "abc".
fake::FakeFile file(const Json& value, const JsonPath& at)
{
    if (value.is_string())
        return {utf8String(value, at)};
    // Tested here, ahead of object(), so that the message names both accepted forms.
    if (!value.is_object())
        throw JsonFault(at, "expected a string or an object");
    const Json::object_t& form = object(value, at);
    onlyKeys(form, at, {"content", "hidden", "unreadable"});
    fake::FakeFile result;
    if (form.contains("content"))
        result.content = utf8String(form.at("content"), at.key("content"));
    if (form.contains("hidden"))
        result.hidden = boolean(form.at("hidden"), at.key("hidden"));
    if (form.contains("unreadable"))
        result.unreadable = boolean(form.at("unreadable"), at.key("unreadable"));
    return result;
}

// Rejects an empty array before reading anything. The result is a separate vector, so a caller's
// old list survives a fault in any item.
template <typename T, typename Read> std::vector<T> nonEmptyList(const Json& value, const JsonPath& at, Read read)
{
    const Json::array_t& items = array(value, at);
    if (items.empty())
        throw JsonFault(at, "expected at least one value");
    std::vector<T> result;
    for (std::size_t i = 0; i < items.size(); ++i)
        result.push_back(read(items[i], at.index(i)));
    return result;
}

// Merges field by field: a key absent from the patch leaves that part of the script alone.
void mergeBrowser(const Json& value, const JsonPath& at, fake::BrowserScript& browser)
{
    static const std::vector<std::wstring> Members{L"Navigate",  L"Busy", L"LocationName", L"GoBack",
                                                   L"GoForward", L"Stop", L"Refresh"};
    const Json::object_t& form = object(value, at);
    onlyKeys(form, at, {"busy", "location_name", "refuse"});
    if (form.contains("busy")) {
        browser.busy = nonEmptyList<bool>(form.at("busy"), at.key("busy"), boolean);
        // Raised only after the new list is in place, and even when that list equals the old one,
        // so a repeated patch still counts as a change.
        ++browser.busyRevision;
    }
    if (form.contains("location_name")) {
        browser.locationName =
            nonEmptyList<std::wstring>(form.at("location_name"), at.key("location_name"), wideString);
        ++browser.locationNameRevision;
    }
    if (form.contains("refuse")) {
        const JsonPath refuseAt = at.key("refuse");
        // Unlike the two lists above, this one may be empty, which clears the refusals. It is
        // assigned before its names are checked, so an unknown name throws with the new list
        // already stored.
        browser.refuse = strings(form.at("refuse"), refuseAt);
        for (std::size_t i = 0; i < browser.refuse.size(); ++i)
            if (std::find(Members.begin(), Members.end(), browser.refuse[i]) == Members.end())
                throw JsonFault(refuseAt.index(i), "unknown browser member " + jsonQuoted(toUtf8(browser.refuse[i])));
    }
}

// Replaces the failure list of each child named and leaves the other children as they were.
void mergeChildren(const Json& value, const JsonPath& at, std::map<std::wstring, std::vector<std::wstring>>& failures)
{
    static const std::vector<std::wstring_view> Children{fake::child::Header, fake::child::Heading,
                                                         fake::child::Browser, fake::child::Footer};
    for (const auto& [name, entry] : object(value, at)) {
        const std::wstring child = fromUtf8(name);
        // The match is exact, so a name differing only in case is refused.
        if (std::find(Children.begin(), Children.end(), child) == Children.end())
            throw JsonFault(at, "unknown child " + jsonQuoted(name));
        const JsonPath childAt = at.key(name);
        const Json::object_t& form = object(entry, childAt);
        onlyKeys(form, childAt, {"fail"});
        // An object without "fail" still resets the child: {} stores an empty list over whatever
        // failures it had.
        failures[child] =
            form.contains("fail") ? strings(form.at("fail"), childAt.key("fail")) : std::vector<std::wstring>{};
    }
}

void mergeHeading(const Json& value, const JsonPath& at, fake::HeadingScript& heading)
{
    const Json::object_t& form = object(value, at);
    onlyKeys(form, at, {"font_size", "alignment", "has_font"});
    if (form.contains("font_size"))
        heading.fontSize = number(form.at("font_size"), at.key("font_size"));
    // The bounds given to integer() are the ones the cast can hold: 32767 fits, while 32768 would
    // not survive the narrowing.
    if (form.contains("alignment"))
        heading.alignment =
            static_cast<std::int16_t>(integer(form.at("alignment"), at.key("alignment"), Int16Min, Int16Max));
    if (form.contains("has_font"))
        heading.hasFont = boolean(form.at("has_font"), at.key("has_font"));
}

void mergeTwipsPerPixel(const Json& value, const JsonPath& at, FakeWorld& world)
{
    // The array test is needed besides the size, since an object with two members also has size 2
    // but cannot be indexed by position.
    if (!value.is_array() || value.size() != 2)
        throw JsonFault(at, "expected an array of two numbers");
    // X is stored before Y is read, so a fault in the second number leaves the new X beside the
    // old Y.
    world.twipsPerPixelX = toFloat(number(value[0], at.index(0)), at.index(0));
    world.twipsPerPixelY = toFloat(number(value[1], at.index(1)), at.index(1));
}

using KeyMerge = std::function<void(const Json&, const JsonPath&, FakeWorld&)>;

// Maps each accepted key to its handler; a new world key needs only an entry here. The table is
// built on the first call and shared by later ones.
const std::map<std::string, KeyMerge>& keyMerges()
{
    static const std::map<std::string, KeyMerge> merges{
        {"environment",
         [](const Json& v, const JsonPath& at, FakeWorld& w) { mergeEntries(v, at, w.environment, wideString); }},
        {"process_variables", [](const Json& v, const JsonPath& at,
                                 FakeWorld& w) { mergeEntries(v, at, w.processVariables, processVariable); }},
        {"process_variables_available",
         [](const Json& v, const JsonPath& at, FakeWorld& w) { w.processVariablesAvailable = boolean(v, at); }},
        {"files", [](const Json& v, const JsonPath& at, FakeWorld& w) { mergeEntries(v, at, w.files, file); }},
        {"directories", [](const Json& v, const JsonPath& at, FakeWorld& w) { w.directories = strings(v, at); }},
        {"search_fails", [](const Json& v, const JsonPath& at, FakeWorld& w) { w.searchFails = strings(v, at); }},
        {"path_translation",
         [](const Json& v, const JsonPath& at, FakeWorld& w) { mergeEntries(v, at, w.pathTranslation, wideString); }},
        {"path_service_available",
         [](const Json& v, const JsonPath& at, FakeWorld& w) { w.pathServiceAvailable = boolean(v, at); }},
        {"path_translation_fails",
         [](const Json& v, const JsonPath& at, FakeWorld& w) { w.pathTranslationFails = boolean(v, at); }},
        {"module_file", [](const Json& v, const JsonPath& at, FakeWorld& w) { w.moduleFile = wideString(v, at); }},
        {"module_file_fails",
         [](const Json& v, const JsonPath& at, FakeWorld& w) { w.moduleFileFails = boolean(v, at); }},
        {"twips_per_pixel", mergeTwipsPerPixel},
        {"error_reporter_available",
         [](const Json& v, const JsonPath& at, FakeWorld& w) { w.errorReporterAvailable = boolean(v, at); }},
        {"error_reporter_fails",
         [](const Json& v, const JsonPath& at, FakeWorld& w) { w.errorReporterFails = boolean(v, at); }},
        {"browser", [](const Json& v, const JsonPath& at, FakeWorld& w) { mergeBrowser(v, at, w.browser); }},
        {"children", [](const Json& v, const JsonPath& at, FakeWorld& w) { mergeChildren(v, at, w.childFailures); }},
        {"heading", [](const Json& v, const JsonPath& at, FakeWorld& w) { mergeHeading(v, at, w.heading); }},
    };
    return merges;
}

} // namespace

void mergeWorld(const Json::object_t& patch, FakeWorld& world, const JsonPath& at)
{
    const auto& merges = keyMerges();
    for (const auto& [key, value] : patch) {
        const auto merge = merges.find(key);
        // Keys are checked as the loop reaches them, not up front. "events" has no handler, so a
        // caller must take it out of the patch or it is refused here like any unknown key.
        if (merge == merges.end())
            throw JsonFault(at, "unknown key " + jsonQuoted(key));
        merge->second(value, at.key(key), world);
    }
}

} // namespace quorant::sim
