/*
 * Cuts the module's file name down to the bare component name.
 */
#include "services/m_global.h"

#include "host/trap.h"
#include "platform/module_info.h"

namespace quorant {

namespace {

std::wstring withoutFolderAndExtension(const std::wstring& fileName)
{
    const auto slash = fileName.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? fileName : fileName.substr(slash + 1);
    // Searched after the folder is gone, so a dot in a folder name does not count. Only the last
    // extension goes: a.b.ocx gives a.b.
    const auto dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

} // namespace

std::wstring HoleOCXNamen(ErrorChannel& errors, ModuleInfo& moduleInfo)
{
    Trap trap(errors, L"HoleOCXNamen");
    std::wstring result;
    trap.step([&] { result = withoutFolderAndExtension(moduleInfo.moduleFileName()); });
    return result;
}

} // namespace quorant
