/*
 * Turns the trace written by the fakes into plain values the tests can compare. Each query walks
 * the log afresh and returns its own result, so it covers what was traced since the last
 * forgetCalls.
 */
#include "ini_test_host.h"

#include "host/text.h"

#include <variant>

namespace quorant::ini_test {

namespace {

std::wstring text(const fake::TraceRecord& record, const std::string& key) { return fromUtf8(record.text(key)); }

} // namespace

std::vector<ShownMessage> IniTestHost::messages() const
{
    std::vector<ShownMessage> shown;
    for (const auto& record : log.calls("messagebox"))
        shown.push_back({text(record, "text"), text(record, "title")});
    return shown;
}

std::vector<Report> IniTestHost::reports() const
{
    std::vector<Report> reports;
    // The trace holds the number as a double, so it is cast back to std::int32_t; std::get throws
    // if the field holds another type.
    for (const auto& record : log.calls("report"))
        reports.push_back({static_cast<std::int32_t>(std::get<double>(record.field("number"))), text(record, "proc")});
    return reports;
}

std::size_t IniTestHost::count(const std::string& call) const { return log.count(call); }

std::size_t IniTestHost::succeeded(const std::string& call) const
{
    std::size_t n = 0;
    for (const auto& record : log.records())
        n += record.call == call && !record.failed() ? 1 : 0;
    return n;
}

std::vector<std::wstring> IniTestHost::translated() const
{
    std::vector<std::wstring> names;
    for (const auto& record : log.calls("path.translate"))
        names.push_back(text(record, "name"));
    return names;
}

} // namespace quorant::ini_test
