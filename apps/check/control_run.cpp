/*
 * Plays the host to one control from start to end. runControl builds the surroundings, calls the
 * control's event handlers by hand in a fixed order, then copies what the surroundings recorded
 * into a ControlRun. Meanwhile the browser probe gets page names from pageName, through the file
 * system probe's mapping of addresses to host files. The surroundings are built anew for each
 * call; the variable store is shared with the caller.
 */
#include "apps/check/control_run.h"

#include "apps/check/catalogue_crawl.h"
#include "apps/check/html_scan.h"
#include "apps/check/installation.h"
#include "control/module_state.h"
#include "host/text.h"
#include "platform/posix/posix_environment.h"
#include "services/named_module.h"

#include <fstream>
#include <sstream>

namespace quorant::check {

namespace {

// The control stops its timer once the page is shown; a few ticks more
// than that mean it never would.
constexpr int MaxTicks = 20;

} // namespace

std::wstring pageName(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream content;
    content << in.rdbuf();
    return fromUtf8(
        headingOf(scanHtml(content.str()).title, QUrl::fromLocalFile(QString::fromLocal8Bit(file.string()))));
}

ControlRun runControl(const Installation& installation, std::shared_ptr<ProcessVariableStore> variables,
                      const std::wstring& componentName)
{
    // Four probes are handed this one journal; declared before them, it is destroyed after them.
    CallJournal journal;
    ProbeComponents components(std::move(variables), fromUtf8(installation.project.string()), journal);
    posix::PosixEnvironment environment;
    ProbeFileSystem fileSystem(driveMapOf(installation), journal);
    ProbeMessageBox messageBox;
    ProbeScreen screen;
    NamedModule moduleInfo(componentName);
    std::ostringstream unreported;
    ModuleState state(ProcessPlatform{components, environment, fileSystem, messageBox, screen, moduleInfo, unreported});

    ProbeContainer container;
    ProbeHeader header;
    ProbeHeading heading;
    // The lambda holds fileSystem by reference, so fileSystem must be declared before browser. An
    // address without a host path gets an empty name, like a file that cannot be opened.
    ProbeBrowser browser(journal, [&](const std::wstring& address) {
        const std::optional<std::filesystem::path> file = fileSystem.files().hostPathOf(address);
        return file ? pageName(*file) : std::wstring();
    });
    ProbeFooter footer(journal);
    ProbeTimer timer;

    ControlRun run;
    {
        Quorant control(state, ControlSite{container, header, heading, browser, footer, timer});
        control.UserControl_Initialize();
        control.UserControl_Show();
        // A timer that stays on gets 20 ticks, and the run still goes on to the next step.
        for (int tick = 0; tick < MaxTicks && timer.isEnabled(); ++tick)
            control.BrowserTimer_Timer();
        control.WebBrowser_DownloadComplete();
        // Taken while the control is alive; the values below are read after its destruction, so
        // they include what shutdown did.
        run.members = control.members();
        control.UserControl_Terminate();
    }
    run.resolution = state.global.resolution;
    run.iniFileName = state.ini.lines.IniFileName;
    run.iniLineCount = state.ini.lines.IniLineCount;
    run.footer = footer.buttons();
    run.footerHeightTwips = footer.extents().height();
    run.footerWidthTwips = footer.extents().width();
    run.browserHeightTwips = browser.extents().height();
    run.browserWidthTwips = browser.extents().width();
    run.headingTexts = heading.texts();
    run.fontClass = heading.fontClass();
    run.reports = components.reports();
    run.variablesRead = components.variablesRead();
    run.messageBoxes = messageBox.shown();
    return run;
}

} // namespace quorant::check
