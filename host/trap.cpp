/*
 * Passes a failed step's details to the error channel; silent traps have none.
 */
#include "host/trap.h"

namespace quorant {

void Trap::handle(const Failure& failure) noexcept
{
    if (reporting_)
        reporting_->ErrMessage(static_cast<double>(failure.number()), failure.description(), failure.source(),
                               procName_);
}

} // namespace quorant
