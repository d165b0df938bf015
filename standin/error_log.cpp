/*
 * Formats each report as one line and writes it to the console first, then to the log file while
 * that is open, flushing both. written_ follows the file's size: open() sets it, each append adds
 * to it, and errMessage rotates the files before a line that would pass the limit. After closeMe
 * or a failed opening, only the console gets the lines.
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

// A description longer than this (an address a page made up, say) is cut,
// so that every line is far smaller than a log file.
constexpr std::size_t MaxDescription = 4096;

std::wstring cut(const std::wstring& description)
{
    if (description.size() <= MaxDescription)
        return description;
    // Counts wide characters before escaping, so the quoted text in the log can be longer than
    // this.
    return description.substr(0, MaxDescription) + L"...";
}

std::string quoted(const std::wstring& text)
{
    std::string out = "\"";
    // Going byte by byte is enough: in UTF-8 the bytes of a multi-byte character are all above the
    // ASCII range and match none of these cases.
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
    // The width and fill keep three digits, so 7 ms reads .007 and not .7.
    out << std::put_time(std::localtime(&seconds), "%Y-%m-%d %H:%M:%S") << '.' << std::setw(3) << std::setfill('0')
        << millis;
    return out.str();
}

} // namespace

ErrorLog::ErrorLog(const std::filesystem::path& file, std::ostream& console, ErrorLogBounds bounds)
    : file_(file), console_(console), bounds_(bounds)
{
    // The error code keeps a failure here from throwing; a folder that could not be made shows
    // when the file does not open.
    std::error_code ignored;
    if (file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path(), ignored);
    open();
    if (!log_)
        console_ << "Quorant: the error log " << file_ << " cannot be opened; reports go to standard error only\n"
                 << std::flush;
}

void ErrorLog::open()
{
    log_.open(file_, std::ios::app);
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(file_, unknown);
    // The file is opened for appending, so what an earlier run left in it counts towards the
    // limit. An unknown size counts as 0.
    written_ = unknown ? 0 : size;
}

void ErrorLog::rotate()
{
    // The stream has to be closed before open() can use it again, since opening an ofstream that
    // is still open fails.
    log_.close();
    std::error_code ignored;
    const auto kept = [this](int number) {
        std::filesystem::path name = file_;
        return name += "." + std::to_string(number);
    };
    if (bounds_.keptFiles > 0) {
        // With four kept files, .4 is removed, .3 becomes .4, .2 becomes .3, .1 becomes .2 and the
        // current file .1. Starting from the oldest keeps a rename from landing on a file that has
        // not moved yet. Numbers that do not exist yet are passed over through the ignored error.
        std::filesystem::remove(kept(bounds_.keptFiles), ignored);
        for (int number = bounds_.keptFiles - 1; number >= 1; --number)
            std::filesystem::rename(kept(number), kept(number + 1), ignored);
        std::filesystem::rename(file_, kept(1), ignored);
    } else {
        std::filesystem::remove(file_, ignored);
    }
    open();
}

void ErrorLog::errMessage(double number, const std::wstring& description, const std::wstring& source,
                          const std::wstring& procName, bool firstCall)
{
    const std::string line = localTimeNow() + " number=" + toUtf8(decimalText(number)) +
                             " description=" + quoted(cut(description)) + " source=" + quoted(source) +
                             " procedure=" + quoted(procName) + " first-call=" + (firstCall ? "true" : "false") + "\n";
    console_ << "Quorant: " << line << std::flush;
    if (!log_.is_open())
        return;
    // Checked before writing: at a limit of 1000 bytes, a file of 950 is rotated for a line of
    // 100. An empty file takes a line of whatever length, as rotating it would gain no room.
    if (written_ > 0 && written_ + line.size() > bounds_.fileBytes)
        rotate();
    log_ << line << std::flush;
    written_ += line.size();
}

void ErrorLog::closeMe()
{
    if (log_.is_open())
        log_.close();
}

} // namespace quorant
