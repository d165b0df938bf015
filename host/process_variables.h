#pragma once

#include "host/variant.h"

#include <string>

namespace quorant {

// The panel's process-variable access object. A failing call throws.
class ProcessVariables {
public:
    virtual ~ProcessVariables() = default;

    virtual void write(const std::wstring& name, const Variant& value) = 0;
    virtual Variant read(const std::wstring& name) = 0;
};

} // namespace quorant
