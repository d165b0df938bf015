/*
 * Turns the text of a scenario into a starting world and a list of events, throwing at the first
 * fault. parseScenario has the text checked for depth and parsed, takes the "events" key out,
 * merges the remaining keys into the world and then reads the events in order. From the parsed
 * document on, a JsonPath is handed down with the values, so that a fault can name its place. The
 * world of an update event is tried out here but kept unmerged until the event runs.
 */
#include "tools/sim/scenario.h"

#include "tools/sim/world_merge.h"

#include <array>
#include <limits>
#include <utility>

namespace quorant::sim {

namespace {

// Names are matched exactly, case included. The size must equal the number of rows: a row too many
// does not compile, and a missing one would leave an empty name that matches the event "".
constexpr std::array<std::pair<std::string_view, EventKind>, 10> EventNames{{
    {"initialize", EventKind::Initialize},
    {"show", EventKind::Show},
    {"resize", EventKind::Resize},
    {"terminate", EventKind::Terminate},
    {"tick", EventKind::Tick},
    {"download_complete", EventKind::DownloadComplete},
    {"button", EventKind::Button},
    {"dump", EventKind::Dump},
    {"unload", EventKind::Unload},
    {"update", EventKind::Update},
}};

EventKind eventKind(const std::string& name, const JsonPath& at)
{
    for (const auto& [known, kind] : EventNames)
        if (known == name)
            return kind;
    throw JsonFault(at, "unknown event " + jsonQuoted(name));
}

Event readEvent(const Json& value, const JsonPath& at)
{
    Event event;
    // The short form: "show" means the same as {"event":"show"}, on instance 1. Button and update
    // cannot be written this way, as they need a further value.
    if (value.is_string()) {
        event.name = value.get<std::string>();
        event.kind = eventKind(event.name, at);
        if (event.kind == EventKind::Button)
            throw JsonFault(at, "event \"button\" needs \"number\"");
        if (event.kind == EventKind::Update)
            throw JsonFault(at, "event \"update\" needs \"world\"");
        return event;
    }
    if (!value.is_object())
        throw JsonFault(at, "expected an event name or an object");
    const Json::object_t& form = value.get_ref<const Json::object_t&>();
    if (!form.contains("event"))
        throw JsonFault(at, "missing key \"event\"");
    event.name = utf8String(form.at("event"), at.key("event"));
    event.kind = eventKind(event.name, at);
    if (event.kind == EventKind::Button) {
        // The accepted keys depend on the kind: "number" belongs to button alone and "world" to
        // update alone.
        onlyKeys(form, at, {"event", "instance", "number"});
        if (!form.contains("number"))
            throw JsonFault(at, "event \"button\" needs \"number\"");
        // The bounds are those of the type cast to. Change both together, or the cast could alter
        // a number that was accepted.
        event.number = static_cast<std::int16_t>(integer(form.at("number"), at.key("number"),
                                                         std::numeric_limits<std::int16_t>::min(),
                                                         std::numeric_limits<std::int16_t>::max()));
    } else if (event.kind == EventKind::Update) {
        onlyKeys(form, at, {"event", "instance", "world"});
        if (!form.contains("world"))
            throw JsonFault(at, "event \"update\" needs \"world\"");
        const JsonPath worldAt = at.key("world");
        event.world = object(form.at("world"), worldAt);
        // Merging serves as the check: a fault is thrown now, with its path below "world", instead
        // of in the middle of a run. The merged result is dropped, and scratch starts from a
        // default world, not from the one this scenario sets up.
        fake::FakeWorld scratch;
        mergeWorld(event.world, scratch, worldAt);
    } else {
        onlyKeys(form, at, {"event", "instance"});
    }
    // Without the key the instance stays 1. Unload and update accept it too, but there it shows
    // only in the event's trace record.
    if (form.contains("instance"))
        event.instance = static_cast<std::int32_t>(
            integer(form.at("instance"), at.key("instance"), 1, std::numeric_limits<std::int32_t>::max()));
    return event;
}

// Copying and comparing a parsed value recurses once per level; a scenario
// needs a handful. Deeper text is refused before it is parsed, so that no
// input can exhaust the stack.
constexpr int MaxNesting = 100;

// Counts brackets outside strings and nothing more. Whether they match is left to the parser: a
// stray "]" just takes depth to -1 here.
void checkNesting(std::string_view text)
{
    int depth = 0;
    int line = 1;
    std::size_t lineStart = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Tested before the string state, so that lines are counted right even across a line break
        // inside a string.
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
        } else if (inString) {
            // Skips the escaped character, so that the quote in \" does not end the string and let
            // the brackets after it count.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 100 open brackets pass and the 101st throws. The column counts bytes from 1: with
            // lineStart 40, a bracket at i = 42 is in column 3.
            if (++depth > MaxNesting)
                throw JsonSyntaxError("invalid JSON at line " + std::to_string(line) + ", column " +
                                      std::to_string(i - lineStart + 1) + ": nested deeper than " +
                                      std::to_string(MaxNesting) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

Json parseJson(std::string_view text)
{
    checkNesting(text);
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        // Drop the library's own prefix; keep "at line L, column C: what".
        std::string message = error.what();
        const std::string_view marker = "parse error ";
        const auto position = message.find(marker);
        if (position != std::string::npos)
            message.erase(0, position + marker.size());
        throw JsonSyntaxError("invalid JSON " + message);
    } catch (const Json::out_of_range& error) {
        // A number beyond a double: "[json.exception...] number overflow parsing '1e999'".
        const std::string message = error.what();
        throw JsonSyntaxError("invalid JSON: " + message.substr(message.find("] ") + 2));
    }
}

} // namespace

Scenario parseScenario(std::string_view text)
{
    const Json document = parseJson(text);
    const JsonPath root;
    // A copy, because "events" is taken out of it below and the document is const.
    Json::object_t worldKeys = object(document, root);
    // Used when the scenario has no "events" key. An empty list is different: it replaces this
    // default, and no event runs.
    Json events = Json::array({"initialize", "show", "terminate"});
    if (const auto listed = worldKeys.find("events"); listed != worldKeys.end()) {
        events = std::move(listed->second);
        worldKeys.erase(listed);
    }

    Scenario scenario;
    // Comes before the events are read, so a fault in the world is reported ahead of one in the
    // events.
    mergeWorld(worldKeys, scenario.world, root);
    const JsonPath eventsAt = root.key("events");
    const Json::array_t& list = array(events, eventsAt);
    for (std::size_t i = 0; i < list.size(); ++i)
        scenario.events.push_back(readEvent(list[i], eventsAt.index(i)));
    return scenario;
}

} // namespace quorant::sim
