#pragma once

#include <string>

namespace quorant {

// Facts about the loaded module that holds the control's code.
class ModuleInfo {
public:
    virtual ~ModuleInfo() = default;

    // Full file name of the module; throws a Failure when it cannot be had.
    virtual std::wstring moduleFileName() const = 0;
};

} // namespace quorant
