/*
 * Runs instances of the control through their handlers in one scripted world with one module
 * state, and judges them by the trace they leave behind. Each driver method records an event
 * before it enters the handler, and unreportedFailures relies on these records to know which
 * handler and instance a later call belongs to. Instances are made on first use and share the one
 * log, so calls made by checkStillWorking also show up in later queries of the trace.
 */
#include "control_life.h"

#include "host/text.h"
#include "testing/harness/whole_life.h"

#include <algorithm>
#include <set>

namespace quorant::reliability {

namespace {

bool isReporting(const fake::TraceRecord& record)
{
    return record.call == "report" || record.call == "fallback" || record.call == "reporter.create" ||
           record.call == "reporter.release";
}

bool isReport(const fake::TraceRecord& record) { return record.call == "report" || record.call == "fallback"; }

// Quorant: WHY; report: number N, description "D", source "S", procedure "P"
Report parseFallback(const std::string& line)
{
    Report report;
    report.toFallback = true;
    const std::string numberMark = "; report: number ";
    const std::string descriptionMark = ", description \"";
    const std::string sourceMark = "\", source \"";
    const std::string procedureMark = "\", procedure \"";
    const auto number = line.find(numberMark);
    const auto description = line.find(descriptionMark, number);
    // Source and procedure are searched from the end, since the description is free text and could
    // hold the same marks. A missing number mark makes the description search start at npos and
    // fail too.
    const auto source = line.rfind(sourceMark);
    const auto procedure = line.rfind(procedureMark);
    // An empty line stops at the number test, so line.back() is reached only for a line with text.
    // An unreadable line still comes back as a report, which keeps it in the count.
    if (number == std::string::npos || description == std::string::npos || source == std::string::npos ||
        procedure == std::string::npos || line.back() != '"') {
        report.proc = "unreadable fallback line: " + line;
        return report;
    }
    const auto numberBegin = number + numberMark.size();
    report.number = std::stod(line.substr(numberBegin, description - numberBegin));
    const auto descriptionBegin = description + descriptionMark.size();
    report.description = line.substr(descriptionBegin, source - descriptionBegin);
    const auto procBegin = procedure + procedureMark.size();
    report.proc = line.substr(procBegin, line.size() - 1 - procBegin);
    return report;
}

} // namespace

// The fallback stream and the module are built on members declared before them, so the declaration
// order in the class matters. Instances come last there and are therefore destroyed first, ahead
// of the state they were built on.
ControlLife::ControlLife(fake::FakeWorld world, FileSystem* fileSystem)
    : world_(std::move(world)), fallback_(log_), loaded_(world_, log_, fallback_, fileSystem)
{
}

ControlLife::Instance& ControlLife::instance(int number)
{
    std::unique_ptr<Instance>& slot = instances_[number];
    if (!slot)
        slot = std::make_unique<Instance>(loaded_.state(), world_, log_);
    return *slot;
}

Quorant& ControlLife::control(int number) { return instance(number).control; }
harness::FakeSite& ControlLife::site(int number) { return instance(number).site; }

void ControlLife::event(const std::string& name, int number)
{
    // The instance must stay the second field and a 64-bit integer: unreportedFailures fetches it
    // by position and type.
    log_.add({"event", {{"event", name}, {"instance", std::int64_t{number}}}});
}

void ControlLife::initialize(int number)
{
    event("initialize", number);
    control(number).UserControl_Initialize();
}

void ControlLife::show(int number)
{
    event("show", number);
    control(number).UserControl_Show();
}

int ControlLife::ticks(int number, int maxTicks)
{
    int ticked = 0;
    // The timer is asked again before each tick, so a tick that switches it off ends the loop;
    // maxTicks ends it if the timer stays on.
    while (ticked < maxTicks && site(number).timer.isEnabled()) {
        event("tick", number);
        control(number).BrowserTimer_Timer();
        ++ticked;
    }
    return ticked;
}

void ControlLife::downloadComplete(int number)
{
    event("download_complete", number);
    control(number).WebBrowser_DownloadComplete();
}

void ControlLife::button(std::int16_t buttonNumber, int number)
{
    event("button", number);
    control(number).Fusszeile_ButtonPressed(buttonNumber);
}

void ControlLife::terminate(int number)
{
    event("terminate", number);
    control(number).UserControl_Terminate();
}

void ControlLife::fullLife(int number)
{
    // The steps of one instance, each with its event line.
    struct Steps {
        ControlLife& life;
        int number;
        void initialize() { life.initialize(number); }
        void show() { life.show(number); }
        void ticks() { life.ticks(number); }
        void downloadComplete() { life.downloadComplete(number); }
        void button(std::int16_t button) { life.button(button, number); }
        void terminate() { life.terminate(number); }
    };
    harness::liveWholeLife(Steps{*this, number});
}

std::vector<fake::TraceRecord> ControlLife::calls(const std::string& call) const { return log_.calls(call); }

std::vector<Report> ControlLife::reports() const
{
    std::vector<Report> found;
    const auto& records = log_.records();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const fake::TraceRecord& r = records[i];
        if (r.call == "fallback") {
            found.push_back(parseFallback(r.text("text")));
        } else if (r.call == "report" && !r.failed()) {
            Report report;
            report.proc = r.text("proc");
            report.description = r.text("description");
            report.number = std::get<double>(r.field("number"));
            found.push_back(report);
        }
        // A report the component refused is followed by its fallback line.
    }
    return found;
}

std::vector<std::string> ControlLife::unreportedFailures() const
{
    std::vector<std::string> faults;
    const auto& records = log_.records();
    std::string handler;
    std::int64_t instanceNumber = 0;
    // Kept per instance, as ticks of several instances may alternate in one trace. A tick that
    // reported silences the later ticks of that instance until its next show.
    std::set<std::int64_t> tickReportedSinceShow;
    bool tickReported = false;
    // The instance is marked only when the tick is over, so that further failures within the same
    // tick must still be reported.
    const auto endTick = [&] {
        if (handler == "tick" && tickReported)
            tickReportedSinceShow.insert(instanceNumber);
    };
    for (std::size_t i = 0; i < records.size(); ++i) {
        const fake::TraceRecord& r = records[i];
        const std::string where = "record " + std::to_string(i) + " (" + r.call + ") in " + handler;
        if (r.call == "event") {
            endTick();
            handler = r.text("event");
            instanceNumber = std::get<std::int64_t>(r.fields.at(1).value);
            tickReported = false;
            if (handler == "show")
                tickReportedSinceShow.erase(instanceNumber);
            continue;
        }
        const bool silent = handler == "button" || handler == "download_complete" ||
                            (handler == "tick" && tickReportedSinceShow.count(instanceNumber) > 0);
        if (isReport(r)) {
            if (handler == "tick")
                tickReported = true;
            if (silent)
                faults.push_back(where + ": a report from a handler that skips its failures silently");
            continue;
        }
        if (isReporting(r) || !r.failed() || r.call == "file.open" || silent)
            continue;
        // The failed call's report follows at once; creating the
        // component may come first, and a refused report call is followed
        // by its fallback line.
        std::size_t j = i + 1;
        // Say call 10 failed, 11 is reporter.create, 12 a refused report and 13 the fallback line:
        // j goes from 11 to 12, then to 13, which is accepted. Had report 12 succeeded, j would
        // stay there and be accepted as well.
        while (j < records.size() && records[j].call == "reporter.create")
            ++j;
        if (j < records.size() && records[j].call == "report" && records[j].failed())
            ++j;
        if (j >= records.size() || !isReport(records[j]))
            faults.push_back(where + ": failed and was not reported");
    }
    endTick();
    return faults;
}

std::string ControlLife::checkStillWorking()
{
    // Counted in the map rather than asked through instance(), which would create what it looks
    // for. After an early return below the number stays taken, so the next check starts with a
    // fresh instance.
    int number = 1;
    while (instances_.count(number) > 0)
        ++number;
    // A reference to the growing log: its size before a step marks where that step's calls begin.
    const auto& records = log_.records();

    initialize(number);
    std::size_t from = records.size();
    show(number);
    if (log_.calls("browser.navigate", from).empty())
        return "a show no longer sends the browser to the start page";
    if (log_.calls("footer.put", from).empty())
        return "a show no longer sets up the footer";
    from = records.size();
    // ticks must be the left operand: it makes the busy calls that the right one looks for.
    if (ticks(number) == 0 || log_.calls("browser.busy", from).empty())
        return "the timer no longer follows the browser";
    from = records.size();
    button(5, number);
    if (log_.calls("browser.back", from).empty())
        return "the back button no longer reaches the browser";
    from = records.size();
    button(7, number);
    if (log_.calls("browser.stop", from).empty() || log_.calls("browser.location_name", from).empty())
        return "the stop button no longer stops the browser and asks for the page's name";
    from = records.size();
    terminate(number);
    if (log_.calls("timer.enabled", from).empty())
        return "the shutdown no longer switches the timer off";
    return {};
}

} // namespace quorant::reliability
