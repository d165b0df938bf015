#include "services/m_global.h"

#include "services/module_state.h"
#include "services/trap.h"

namespace quorant {

namespace {

std::wstring withoutFolderAndExtension(const std::wstring& fileName)
{
    const auto slash = fileName.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? fileName : fileName.substr(slash + 1);
    const auto dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

} // namespace

std::wstring HoleOCXNamen(ModuleState& state)
{
    Trap trap(state.errors, L"HoleOCXNamen");
    std::wstring result;
    trap.step([&] { result = withoutFolderAndExtension(state.services.moduleInfo.moduleFileName()); });
    return result;
}

} // namespace quorant
