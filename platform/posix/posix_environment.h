#pragma once

#include "platform/environment.h"

namespace quorant::posix {

// The process environment through getenv, decoded from the locale's
// character set.
class PosixEnvironment final : public Environment {
public:
    std::size_t getVariable(std::wstring_view name, std::span<wchar_t> buffer) override;
};

} // namespace quorant::posix
