#pragma once

#include "host/error_reporter.h"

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
class ErrorLog final : public ErrorReporter {
public:
    // The log's folder is created when missing. A log that cannot be opened
    // is said once on the console, which then takes the reports alone.
    ErrorLog(const std::filesystem::path& file, std::ostream& console);

    void errMessage(double number, const std::wstring& description, const std::wstring& source,
                    const std::wstring& procName, bool firstCall) override;
    void closeMe() override;

private:
    std::ostream& console_;
    std::ofstream log_;
};

} // namespace quorant
