#pragma once

#include <string>

namespace quorant {

// Where trapped failures go: the component's one error-report channel. The
// INI reader and the shared procedures both report through it without
// knowing who carries the report on.
class ErrorChannel {
public:
    virtual ~ErrorChannel() = default;

    // Hands on one report; never throws.
    virtual void ErrMessage(double number, const std::wstring& description, const std::wstring& source,
                            const std::wstring& procName) noexcept = 0;
};

} // namespace quorant
