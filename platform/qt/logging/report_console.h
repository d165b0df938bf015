#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace quorant::qt {

// The console that the error reports go to besides the error log: each
// line becomes a warning of the logging category its report belongs to
// (quorant.recovery for the browser's care, quorant.browser for the
// browser's other reports, quorant.control for the rest).
class ReportConsole final : public std::ostream {
public:
    ReportConsole();

private:
    class LineBuffer final : public std::streambuf {
    protected:
        int_type overflow(int_type c) override;

    private:
        std::string line_;
    };

    LineBuffer buffer_;
};

} // namespace quorant::qt
