#pragma once

#include <string>

namespace quorant {

// The outside component that receives the control's error reports.
// Destroying the object releases it.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;

    // firstCall is true on the first report after the component's creation.
    virtual void errMessage(double number, const std::wstring& description, const std::wstring& source,
                            const std::wstring& procName, bool firstCall) = 0;
    virtual void closeMe() = 0;
};

} // namespace quorant
