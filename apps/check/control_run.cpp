#include "apps/check/control_run.h"

#include "apps/check/installation.h"
#include "control/module_state.h"
#include "host/text.h"
#include "platform/posix/posix_environment.h"
#include "services/named_module.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace quorant::check {

namespace {

// The control stops its timer once the page is shown; a few ticks more
// than that mean it never would.
constexpr int MaxTicks = 20;

posix::DriveMap driveMapOf(const Installation& installation)
{
    posix::DriveMap map;
    for (const auto& [letter, folder] : installation.drives)
        map.map(letter, folder);
    return map;
}

} // namespace

std::wstring pageName(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream content;
    content << in.rdbuf();
    std::string text = content.str();
    std::string lower = text;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t open = lower.find("<title");
    const std::size_t begin = open == std::string::npos ? open : lower.find('>', open);
    const std::size_t end = begin == std::string::npos ? begin : lower.find("</title", begin);
    if (end != std::string::npos) {
        const std::string name = text.substr(begin + 1, end - begin - 1);
        const std::size_t first = name.find_first_not_of(" \t\r\n");
        if (first != std::string::npos)
            return fromUtf8(name.substr(first, name.find_last_not_of(" \t\r\n") - first + 1));
    }
    return fromUtf8(file.filename().string());
}

ControlRun runControl(const Installation& installation, std::shared_ptr<ProcessVariableStore> variables,
                      const std::wstring& componentName)
{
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
        for (int tick = 0; tick < MaxTicks && timer.isEnabled(); ++tick)
            control.BrowserTimer_Timer();
        control.WebBrowser_DownloadComplete();
        run.members = control.members();
        control.UserControl_Terminate();
    }
    run.resolution = state.global.resolution;
    run.iniFileName = state.ini.lines.IniFileName;
    run.iniLineCount = state.ini.lines.IniLineCount;
    run.footer = footer.buttons();
    run.footerHeightTwips = footer.extents().height();
    run.footerWidthTwips = footer.extents().width();
    run.headingTexts = heading.texts();
    run.fontClass = heading.fontClass();
    run.reports = components.reports();
    run.messageBoxes = messageBox.shown();
    return run;
}

} // namespace quorant::check
