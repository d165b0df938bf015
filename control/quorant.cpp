/*
 * Runs the control's life cycle: initialize fills the members and lays out the children, show sets
 * up the footer and starts the browser, and terminate closes the error reporting and stops the
 * timer. Each handler has its own Trap, which it passes to the helpers so that a failed step does
 * not stop the later ones.
 */
#include "control/quorant.h"

#include "control/module_state.h"
#include "host/trap.h"
#include "platform/timer.h"
#include "services/m_global.h"

namespace quorant {

Quorant::Quorant(ModuleState& state, const ControlSite& site) : state_(state), site_(site) {}

void Quorant::UserControl_Initialize()
{
    Trap trap(state_.global.errors, L"UserControl_Initialize");
    for (std::size_t row = 0; row < InstallDirDefaults.size(); ++row) {
        trap.step([&] {
            m_.InstallDirs[row].VarName = InstallDirDefaults[row].first;
            m_.InstallDirs[row].Value = InstallDirDefaults[row].second;
        });
    }
    // Needs the names set by the loop above: ReadInstallDir looks up the row's VarName and leaves
    // the default Value when the variable gives nothing usable.
    for (std::int16_t row = 1; row <= 12; ++row)
        trap.step([&] { ReadInstallDir(m_.InstallDirs, state_.platform.environment, row); });
    trap.step([&] { HoleAufloesung(state_.global, DesignResolution); });
    // Must precede readMachineIdentity, which publishes this name.
    trap.step([&] { m_.OcxName = HoleOCXNamen(state_.global.errors, state_.platform.moduleInfo); });
    readMachineIdentity(trap);
    sizeControl(trap);
    placeChildren(trap);
    placeBrowser(trap);
    chooseStartPage(trap);
}

void Quorant::UserControl_Show()
{
    Trap trap(state_.global.errors, L"UserControl_Show");
    setUpFooter(trap);
    startBrowser(trap);
}

void Quorant::UserControl_Resize()
{
    Trap trap(state_.global.errors, L"UserControl_Resize");
    sizeControl(trap);
}

void Quorant::UserControl_Terminate()
{
    Trap trap(state_.global.errors, L"UserControl_Terminate");
    // The reporter is closed and released only if something was reported.
    if (trap.test([&] { return state_.global.errors.ErrReportCount() > 0; })) {
        trap.step([&] { state_.global.errors.closeMe(); });
        trap.step([&] { state_.global.errors.releaseReporter(); });
    }
    trap.step([&] { site_.browserTimer.setEnabled(false); });
}

} // namespace quorant
