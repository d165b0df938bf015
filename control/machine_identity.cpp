/*
 * Takes the machine's identity from the process variables and picks the start page to show for it.
 * The results are kept in m_, where chooseStartPage finds the designation that readMachineIdentity
 * stored, so the identity has to be read first.
 */
#include "control/quorant.h"

#include "control/catalogue_rules.h"
#include "control/module_state.h"
#include "host/catalogue_names.h"
#include "host/failure.h"
#include "host/trap.h"
#include "platform/file_system.h"

#include <quorant/process_variable_names.h>

#include <functional>

namespace quorant {

void Quorant::readMachineIdentity(Trap& trap)
{
    trap.step([&] { state_.global.processVariables().write(processvar::OcxName, Variant::string(m_.OcxName)); });
    trap.step([&] { m_.MachineNumber = state_.global.processVariables().read(processvar::MachineNumber).toInt16(); });
    trap.step([&] { m_.MachineCount = state_.global.processVariables().read(processvar::MachineCount).toInt16(); });
    trap.step([&] {
        // The variable's name contains the machine number, so this read must follow that one; if
        // that read failed, the number already in m_ is used.
        m_.MachineDesignation =
            state_.global.processVariables().read(processvar::machineDesignation(m_.MachineNumber)).toString();
    });
}

void Quorant::chooseStartPage(Trap& trap)
{
    // Each candidate is built anew for its test and again for the assignment.
    using namespace catalogue;
    const std::function<std::wstring()> dokuDir = [&] {
        return ExpandDirPlaceholders(m_.InstallDirs, DokuDirPlaceholder) + L"\\";
    };
    for (std::size_t n = 0; n < StartPageCandidates; ++n) {
        const auto candidate = [&] { return startPageCandidate(n, m_.MachineDesignation, dokuDir); };
        if (trap.test([&] { return state_.platform.fileSystem.isOrdinaryFile(candidate()); })) {
            trap.step([&] { m_.StartPage = candidate(); });
            return;
        }
    }
    // Reached only when no candidate passed the test; clearing keeps an earlier page from
    // surviving.
    trap.step([&] { m_.StartPage.clear(); });
}

} // namespace quorant
