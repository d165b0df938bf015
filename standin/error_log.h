#pragma once

#include "host/error_reporter.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iosfwd>

namespace quorant {

// The error-report component when none of the maker's is there: each
// report becomes one line, on the console and appended to a log file:
//   2026-12-22 18:06:41.123 number=13 description="Type mismatch"
//     source="Quorant" procedure="UserControl_Initialize" first-call=true
// (one line; texts in double quotes with \" \\ \n \r \t escaped).
// "CloseMe" closes the log file; the console still gets later reports.
// A panel runs for years: a log file that would grow past its size is
// renamed to <file>.1 (the older ones move up to <file>.2 and so on, the
// oldest beyond the count is removed) and a new one begun, so the log
// never holds more than (keptFiles + 1) x fileBytes.
struct ErrorLogBounds {
    std::uintmax_t fileBytes = 1024 * 1024;
    int keptFiles = 4;
};

class ErrorLog final : public ErrorReporter {
public:
    // The log's folder is created when missing. A log that cannot be opened
    // is said once on the console, which then takes the reports alone.
    ErrorLog(const std::filesystem::path& file, std::ostream& console, ErrorLogBounds bounds = {});

    void errMessage(double number, const std::wstring& description, const std::wstring& source,
                    const std::wstring& procName, bool firstCall) override;
    void closeMe() override;

private:
    void open();
    void rotate();

    std::filesystem::path file_;
    std::ostream& console_;
    ErrorLogBounds bounds_;
    std::ofstream log_;
    std::uintmax_t written_ = 0;
};

} // namespace quorant
