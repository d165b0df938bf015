/*
 * Resolves relative names against the project folder, whose first character decides whether the
 * result is written with slashes or backslashes.
 */
#include "standin/project_path_service.h"

namespace quorant {

namespace {

bool isSeparator(wchar_t c) { return c == L'/' || c == L'\\'; }

bool isAbsolute(const std::wstring& name)
{
    // The letter and colon are enough, so D:file counts as absolute as well.
    const bool drive = name.size() >= 2 && name[1] == L':' &&
                       ((name[0] >= L'A' && name[0] <= L'Z') || (name[0] >= L'a' && name[0] <= L'z'));
    return drive || (!name.empty() && isSeparator(name[0]));
}

} // namespace

ProjectPathService::ProjectPathService(std::wstring projectDirectory) : projectDirectory_(std::move(projectDirectory))
{
    // The root itself ("/") keeps its one separator.
    while (projectDirectory_.size() > 1 && isSeparator(projectDirectory_.back()))
        projectDirectory_.pop_back();
}

std::wstring ProjectPathService::translatePath(const std::wstring& name)
{
    if (projectDirectory_.empty() || isAbsolute(name))
        return name;
    const bool hostFolder = projectDirectory_.front() == L'/';
    std::wstring relative = name;
    if (hostFolder) {
        // Under /srv/panel, img\a.bmp becomes /srv/panel/img/a.bmp. Under D:\Panel the name keeps
        // its own separators.
        for (wchar_t& c : relative) {
            if (c == L'\\')
                c = L'/';
        }
    }
    const wchar_t separator = hostFolder ? L'/' : L'\\';
    // Holds only for a folder that is a single separator, as the constructor trims longer ones;
    // "/" and "a" then give "/a".
    if (isSeparator(projectDirectory_.back()))
        return projectDirectory_ + relative;
    return projectDirectory_ + separator + relative;
}

} // namespace quorant
