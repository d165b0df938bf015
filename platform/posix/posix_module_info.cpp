#include "platform/posix/posix_module_info.h"

#include "host/failure.h"
#include "host/text.h"

#include <dlfcn.h>

namespace quorant::posix {

namespace {
// Any address inside this module tells the dynamic linker which file it is.
const char addressInThisModule = 0;
} // namespace

std::wstring PosixModuleInfo::moduleFileName() const
{
    Dl_info info{};
    if (::dladdr(&addressInThisModule, &info) == 0 || info.dli_fname == nullptr || *info.dli_fname == '\0')
        throw Failure::runtime(errors::InvalidProcedureCall);
    return fromUtf8(info.dli_fname);
}

} // namespace quorant::posix
