#pragma once

#include "platform/module_info.h"

namespace quorant::posix {

// The file of the loaded module that holds this code (dladdr on a function
// of it): Quorant.so when it is linked into the component, the program
// itself when it is linked into a program.
class PosixModuleInfo final : public ModuleInfo {
public:
    // Throws error 5 when the dynamic linker cannot say.
    std::wstring moduleFileName() const override;
};

} // namespace quorant::posix
