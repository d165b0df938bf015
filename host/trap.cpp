#include "host/trap.h"

#include <new>

namespace quorant {

void Trap::handle(const Failure& failure) noexcept
{
    if (!reporting_)
        return;
    try {
        reporting_->ErrMessage(static_cast<double>(failure.number()), failure.description(), failure.source(),
                               std::wstring(procName_));
    } catch (const std::bad_alloc&) {
        // No memory left for the report's name: the report is lost, the
        // procedure goes on.
    }
}

} // namespace quorant
