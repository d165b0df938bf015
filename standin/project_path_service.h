#pragma once

#include "host/path_service.h"

namespace quorant {

// The path translation when no panel system is there: a relative name is
// resolved against the panel project's folder. The folder may be a host
// path (/srv/panel: the result is a host path with slashes) or one of the
// control's own (D:\Panel: joined with a backslash). A name that is
// absolute already (a drive letter, or a leading slash or backslash) and
// any name when no folder is set come back unchanged.
class ProjectPathService final : public PathService {
public:
    explicit ProjectPathService(std::wstring projectDirectory);

    std::wstring translatePath(const std::wstring& name) override;

private:
    std::wstring projectDirectory_;
};

} // namespace quorant
