#include "control/quorant.h"

#include "control/module_state.h"
#include "host/failure.h"
#include "host/trap.h"
#include "platform/file_system.h"

#include <array>
#include <functional>

namespace quorant {

namespace {

const std::wstring OcxNameVariable = L"Ch-1.intern<.ocxname>";
const std::wstring MachineNumberVariable = L"Ch-1.intern_v<.i1_01>";
const std::wstring MachineCountVariable = L"parameter<.maschinenanzahl>";
const std::wstring FixedDocumentationRoot = L"D:\\Documentation\\";

std::wstring designationVariable(std::int16_t machineNumber)
{
    return L"parameter<.maschinenbez_" + std::to_wstring(machineNumber) + L">";
}

} // namespace

void Quorant::readMachineIdentity(Trap& trap)
{
    trap.step([&] { state_.global.processVariables().write(OcxNameVariable, Variant::string(m_.OcxName)); });
    trap.step([&] { m_.MachineNumber = state_.global.processVariables().read(MachineNumberVariable).toInt16(); });
    trap.step([&] { m_.MachineCount = state_.global.processVariables().read(MachineCountVariable).toInt16(); });
    trap.step([&] {
        m_.MachineDesignation = state_.global.processVariables().read(designationVariable(m_.MachineNumber)).toString();
    });
}

void Quorant::chooseStartPage(Trap& trap)
{
    // Each candidate is built anew for its test and again for the assignment.
    const auto dokuDir = [&] { return ExpandDirPlaceholders(m_.InstallDirs, L"$DokuDir$") + L"\\"; };
    const std::array<std::function<std::wstring()>, 4> candidates{
        [&] { return FixedDocumentationRoot + m_.MachineDesignation + L"\\Vorda_Data\\html\\StartETK.html"; },
        [&] { return dokuDir() + m_.MachineDesignation + L"\\Vorda_Data\\html\\StartETK.html"; },
        [&] { return FixedDocumentationRoot + m_.MachineDesignation + L"\\Start.html"; },
        [&] { return dokuDir() + m_.MachineDesignation + L"\\Start.html"; },
    };
    for (const auto& candidate : candidates) {
        if (trap.test([&] { return state_.services.fileSystem.isOrdinaryFile(candidate()); })) {
            trap.step([&] { m_.StartPage = candidate(); });
            return;
        }
    }
    trap.step([&] { m_.StartPage.clear(); });
}

} // namespace quorant
