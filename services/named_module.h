#pragma once

#include "platform/module_info.h"

#include <string>
#include <utility>

namespace quorant {

// The component's module as its host names it: the file Name.so, so that
// the control takes Name for its component name wherever the code lies (a
// versioned library's own file, libquorant.so.1, names no component).
class NamedModule final : public ModuleInfo {
public:
    explicit NamedModule(std::wstring componentName) : file_(std::move(componentName) + L".so") {}

    std::wstring moduleFileName() const override { return file_; }

private:
    std::wstring file_;
};

} // namespace quorant
