/*
 * Exchanges the control's identity with the process variables and picks the start page from it.
 * readMachineIdentity must run before chooseStartPage, since the machine's designation is part of
 * each candidate path. The install directories must be filled by then as well, as two candidates
 * expand a placeholder from them.
 */
#include "control/quorant.h"

#include "control/module_state.h"
#include "host/catalogue_names.h"
#include "host/failure.h"
#include "host/trap.h"
#include "platform/file_system.h"

#include <quorant/process_variable_names.h>

#include <array>
#include <functional>

namespace quorant {

void Quorant::readMachineIdentity(Trap& trap)
{
    trap.step([&] { state_.global.processVariables().write(processvar::OcxName, Variant::string(m_.OcxName)); });
    // Read before the designation, whose variable name is built from this number. If the read
    // fails, the number keeps its earlier value, 0 in a new instance, and the lookup uses that.
    trap.step([&] { m_.MachineNumber = state_.global.processVariables().read(processvar::MachineNumber).toInt16(); });
    trap.step([&] { m_.MachineCount = state_.global.processVariables().read(processvar::MachineCount).toInt16(); });
    trap.step([&] {
        m_.MachineDesignation =
            state_.global.processVariables().read(processvar::machineDesignation(m_.MachineNumber)).toString();
    });
}

void Quorant::chooseStartPage(Trap& trap)
{
    // Each candidate is built anew for its test and again for the assignment.
    using namespace catalogue;
    const auto dokuDir = [&] { return ExpandDirPlaceholders(m_.InstallDirs, DokuDirPlaceholder) + L"\\"; };
    // Order is priority: StartEtkPage is tried under both roots before StartPage is tried under
    // either.
    const std::array<std::function<std::wstring()>, 4> candidates{
        [&] { return FixedDocumentationRoot + m_.MachineDesignation + StartEtkPage; },
        [&] { return dokuDir() + m_.MachineDesignation + StartEtkPage; },
        [&] { return FixedDocumentationRoot + m_.MachineDesignation + StartPage; },
        [&] { return dokuDir() + m_.MachineDesignation + StartPage; },
    };
    for (const auto& candidate : candidates) {
        if (trap.test([&] { return state_.platform.fileSystem.isOrdinaryFile(candidate()); })) {
            trap.step([&] { m_.StartPage = candidate(); });
            return;
        }
    }
    // With no candidate chosen, StartPage ends up empty.
    trap.step([&] { m_.StartPage.clear(); });
}

} // namespace quorant
