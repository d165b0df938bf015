/*
 * Writes each error report as one line of text, with a local time stamp, to a console stream and
 * to a log file. The constructor opens the file, errMessage builds the line once for both targets,
 * and closeMe ends the file output. Without an open file, reports still reach the console.
 */
#include "standin/error_log.h"

#include "host/text.h"
#include "host/variant.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace quorant {

namespace {

// Escapes line breaks, so a report stays on one line, and quotes and backslashes, so the end of a
// value stays recognisable. Going byte by byte is enough, as no byte of a multi-byte UTF-8
// character equals one of these.
std::string quoted(const std::wstring& text)
{
    std::string out = "\"";
    for (char c : toUtf8(text)) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c; break;
        }
    }
    return out + "\"";
}

std::string localTimeNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::ostringstream out;
    // The width holds only for the next output, so it must come directly before the milliseconds:
    // 7 is written as 007.
    out << std::put_time(std::localtime(&seconds), "%Y-%m-%d %H:%M:%S") << '.' << std::setw(3) << std::setfill('0')
        << millis;
    return out.str();
}

} // namespace

ErrorLog::ErrorLog(const std::filesystem::path& file, std::ostream& console) : console_(console)
{
    // A folder that cannot be created needs no report of its own, since opening the file then
    // fails and is reported below.
    std::error_code ignored;
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ignored);
    // Append mode keeps the reports of earlier runs.
    log_.open(file, std::ios::app);
    if (!log_)
        console_ << "Quorant: the error log " << file << " cannot be opened; reports go to standard error only\n"
                 << std::flush;
}

void ErrorLog::errMessage(double number, const std::wstring& description, const std::wstring& source,
                          const std::wstring& procName, bool firstCall)
{
    const std::string line = localTimeNow() + " number=" + toUtf8(decimalText(number)) +
                             " description=" + quoted(description) + " source=" + quoted(source) +
                             " procedure=" + quoted(procName) + " first-call=" + (firstCall ? "true" : "false") + "\n";
    console_ << "Quorant: " << line << std::flush;
    if (log_.is_open())
        log_ << line << std::flush;
}

void ErrorLog::closeMe()
{
    if (log_.is_open())
        log_.close();
}

} // namespace quorant
