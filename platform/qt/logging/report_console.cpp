#include "platform/qt/logging/report_console.h"

#include "platform/qt/logging/log_categories.h"

#include <array>
#include <string_view>

namespace quorant::qt {

namespace {

// The procedures the browser's care files its reports under.
constexpr std::array<std::string_view, 4> RecoveryProcedures{
    " procedure=\"WebBrowser_RenderProcessTerminated\"", " procedure=\"WebBrowser_NotResponding\"",
    " procedure=\"WebBrowser_LoadTimeout\"", " procedure=\"WebBrowser_FileRequest\""};
// Texts inside a report are quoted with their quotes escaped, so these
// match the report's own fields only.
constexpr std::string_view BrowserSource = " source=\"WebBrowser\"";

const QLoggingCategory& categoryOf(const std::string& line)
{
    for (std::string_view procedure : RecoveryProcedures) {
        if (line.find(procedure) != std::string::npos)
            return lcRecovery();
    }
    if (line.find(BrowserSource) != std::string::npos)
        return lcBrowser();
    return lcControl();
}

} // namespace

ReportConsole::ReportConsole() : std::ostream(&buffer_) {}

ReportConsole::LineBuffer::int_type ReportConsole::LineBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    if (traits_type::to_char_type(c) != '\n') {
        line_ += traits_type::to_char_type(c);
        return c;
    }
    qCWarning(categoryOf(line_), "%s", line_.c_str());
    line_.clear();
    return c;
}

} // namespace quorant::qt
