/*
 * Writes the state of one instance as a single JSON line. writeState lists the values in output
 * order as a chain of calls on JsonWriter, which puts in the commas, and writeExtents adds one
 * child's position and size. The values come from the control's members, the shared module state
 * and the fake site, all of them const here, so a dump changes none of them through these
 * references.
 */
#include "tools/sim/state_dump.h"

#include "host/text.h"
#include "tools/sim/json_lines.h"

#include <ostream>

namespace quorant::sim {

namespace {

using fake::writeJsonString;
using fake::writeJsonValue;

// Writes one object or array, the separators between its members included.
class JsonWriter {
public:
    // Holds the stream by reference, so the stream must outlive the writer.
    explicit JsonWriter(std::ostream& out) : out_(out) {}

    // Sets fresh_ again after the colon, so that the value or bracket that follows gets no comma
    // in front.
    JsonWriter& key(std::string_view name)
    {
        separate();
        writeJsonString(out_, name);
        out_ << ':';
        fresh_ = true;
        return *this;
    }
    JsonWriter& value(const fake::TraceValue& v)
    {
        separate();
        writeJsonValue(out_, v);
        return *this;
    }
    JsonWriter& text(std::wstring_view v) { return value(toUtf8(v)); }
    // The bracket is itself a member of whatever encloses it and may need a comma before it; the
    // first member inside must not get one.
    JsonWriter& open(char bracket)
    {
        separate();
        out_ << bracket;
        fresh_ = true;
        return *this;
    }
    // The caller passes the bracket that matches, since no record of open ones is kept. After an
    // empty list fresh_ is false as well, giving [] and then a comma before the next key.
    JsonWriter& close(char bracket)
    {
        out_ << bracket;
        fresh_ = false;
        return *this;
    }

private:
    void separate()
    {
        if (!fresh_)
            out_ << ',';
        fresh_ = false;
    }

    std::ostream& out_;
    // True when the next item needs no comma. One flag does for any depth, because a closed object
    // or array is itself a member of the outer one, which therefore is no longer empty. For open,
    // text a, text b, close it goes true, false, false, false and gives ["a","b"].
    bool fresh_ = true;
};

void writeExtents(JsonWriter& json, const std::wstring& name, const fake::Extents& e)
{
    json.key(toUtf8(name)).open('{');
    json.key("Left").value(e.Left).key("Top").value(e.Top).key("Width").value(e.Width).key("Height").value(e.Height);
    json.close('}');
}

} // namespace

void writeState(std::ostream& out, std::int32_t instance, const QuorantMembers& m, const ModuleState& state,
                const harness::FakeSite& site)
{
    const ResolutionState& r = state.global.resolution;
    const IniState& ini = state.ini.lines;
    JsonWriter json(out);
    json.open('{');
    // "call" comes first, as in the lines of writeJsonLine, so a reader can tell the lines apart
    // by the same key. The braces of std::int64_t{...} let a number widen but do not compile if it
    // would narrow.
    json.key("call").value(std::string("state")).key("instance").value(std::int64_t{instance});

    json.key("InstallDirs").open('[');
    // A row is a pair without keys, the name first and then the value, in the order of the table.
    for (const InstallDir& row : m.InstallDirs)
        json.open('[').text(row.VarName).text(row.Value).close(']');
    json.close(']');
    json.key("OcxName").text(m.OcxName);
    json.key("MachineNumber").value(std::int64_t{m.MachineNumber});
    json.key("MachineCount").value(std::int64_t{m.MachineCount});
    json.key("MachineDesignation").text(m.MachineDesignation);
    json.key("StartPage").text(m.StartPage);
    // A button's index is not written; its place in the array gives it.
    json.key("FooterButtons").open('[');
    for (const FooterButton& button : m.FooterButtons)
        json.open('{').key("Picture").text(button.Picture).key("Active").value(button.Active).close('}');
    json.close(']');

    // From here to IniFileName the values belong to the module state, not to the instance, so
    // dumps of two instances with no event between them show the same.
    json.key("ScreenResolution").value(std::int64_t{r.ScreenResolution});
    json.key("ResolutionText").text(r.ResolutionText);
    json.key("FactorX").value(r.FactorX);
    json.key("FactorY").value(r.FactorY);
    json.key("ScreenTwipsPerPixelX").value(r.ScreenTwipsPerPixelX);
    json.key("ScreenTwipsPerPixelY").value(r.ScreenTwipsPerPixelY);
    json.key("ArabicClient").value(r.ArabicClient);
    json.key("ErrReportCount").value(std::int64_t{state.global.errors.ErrReportCount()});
    json.key("IniLineCount").value(std::int64_t{ini.IniLineCount});
    json.key("IniOpen").value(ini.IniOpen);
    json.key("IniFileName").text(ini.IniFileName);
    json.key("TimerEnabled").value(site.timer.isEnabled());

    // Each child is keyed by the name it reports itself, not by a fixed word.
    json.key("Children").open('{');
    writeExtents(json, site.header.name(), site.header.extents());
    writeExtents(json, site.heading.name(), site.heading.extents());
    writeExtents(json, site.browser.name(), site.browser.extents());
    writeExtents(json, site.footer.name(), site.footer.extents());
    json.close('}');
    json.close('}');
    // Ends the line without flushing; Simulation::run does that once the dump has returned.
    out << '\n';
}

} // namespace quorant::sim
