/*
 * Hands error reports to an outside component that is created only when a report needs it, and
 * writes a report to the fallback stream when the creation or the call fails. ErrMessage keeps the
 * component between reports. At shutdown closeMe must run before releaseReporter, since it needs
 * the reference that releaseReporter drops; a report after that starts a new component.
 */
#include "services/error_reporting.h"

#include "host/failure.h"
#include "host/text.h"
#include "host/variant.h"

#include <ostream>

namespace quorant {

ErrorReporting::ErrorReporting(ComponentFactory& factory, std::ostream& fallback)
    : factory_(factory), fallback_(fallback)
{
}

void ErrorReporting::ErrMessage(double number, const std::wstring& description, const std::wstring& source,
                                const std::wstring& procName) noexcept
{
    // True only for the report that creates the component, so the first report after a release
    // carries it again.
    bool firstCall = false;
    // A count of 0 means no component yet; an empty reference with a count
    // above 0 means an instance's shutdown closed it: start a new one then.
    if (!errReporter_) {
        try {
            errReporter_ = factory_.createErrorReporter();
        } catch (const Failure&) {
            writeFallback(number, description, source, procName, "the error-report component cannot be created");
            return;
        } catch (const std::exception&) {
            writeFallback(number, description, source, procName, "the error-report component cannot be created");
            return;
        }
        firstCall = true;
    }
    try {
        errReporter_->errMessage(number, description, source, procName, firstCall);
    } catch (const std::exception&) {
        writeFallback(number, description, source, procName, "the error-report component refused the report");
    }
    // Stops at 32767 instead of overflowing the 16-bit count. A report the component refused still
    // counts; one for which no component could be created does not, because of the early returns
    // above.
    if (errReportCount_ < MaxReportCount)
        ++errReportCount_;
}

void ErrorReporting::closeMe()
{
    if (errReporter_)
        errReporter_->closeMe();
}

void ErrorReporting::releaseReporter() noexcept { errReporter_.reset(); }

void ErrorReporting::writeFallback(double number, const std::wstring& description, const std::wstring& source,
                                   const std::wstring& procName, const char* why) noexcept
{
    try {
        fallback_ << "Quorant: " << why << "; report: number " << toUtf8(decimalText(number)) << ", description \""
                  << toUtf8(description) << "\", source \"" << toUtf8(source) << "\", procedure \"" << toUtf8(procName)
                  << "\"\n"
                  << std::flush;
    } catch (...) {
        // Nowhere left to write to; the caller must still go on.
    }
}

} // namespace quorant
