#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace quorant {

// The process environment, read as through the system code page.
class Environment {
public:
    virtual ~Environment() = default;

    // Copies the value of the variable into buffer and returns its length
    // when it fits (length < buffer.size()); returns the size it would need
    // (length + 1) without copying when it does not; 0 when the variable is
    // missing or empty.
    virtual std::size_t getVariable(std::wstring_view name, std::span<wchar_t> buffer) = 0;
};

} // namespace quorant
