#pragma once

#include <string>

namespace quorant {

// The outside component that turns a relative name into the name of the
// file to open.
class PathService {
public:
    virtual ~PathService() = default;

    virtual std::wstring translatePath(const std::wstring& name) = 0;
};

} // namespace quorant
