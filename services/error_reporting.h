#pragma once

#include "host/component_factory.h"
#include "host/error_channel.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace quorant {

// The shared error-report channel: the outside error-report component,
// created at the first report, and the number of reports handed to it.
class ErrorReporting final : public ErrorChannel {
public:
    static constexpr std::int16_t MaxReportCount = 32767;

    // fallback receives a report that the component cannot take.
    ErrorReporting(ComponentFactory& factory, std::ostream& fallback);

    // Hands one report to the component; never throws. When the component
    // cannot be created or its call fails, the report goes to the fallback
    // stream with the same four values, and the caller goes on.
    void ErrMessage(double number, const std::wstring& description, const std::wstring& source,
                    const std::wstring& procName) noexcept override;

    // Shutdown, two steps: "CloseMe" on the component held (none when an
    // earlier shutdown closed it already; throws when the call fails), then
    // the release of the reference.
    void closeMe();
    void releaseReporter() noexcept;

    std::int16_t ErrReportCount() const noexcept { return errReportCount_; }

private:
    void writeFallback(double number, const std::wstring& description, const std::wstring& source,
                       const std::wstring& procName, const char* why) noexcept;

    ComponentFactory& factory_;
    std::ostream& fallback_;
    std::unique_ptr<ErrorReporter> errReporter_;
    std::int16_t errReportCount_ = 0;
};

} // namespace quorant
