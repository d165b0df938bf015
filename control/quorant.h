#pragma once

#include "control/footer_buttons.h"
#include "control/install_dirs.h"
#include "host/design.h"

#include <cstdint>
#include <string>

namespace quorant {

class Browser;
class ChildControl;
class Container;
class Footer;
class Heading;
class ModuleState;
class Timer;
class Trap;

// What one control instance is placed in: its container and its children.
struct ControlSite {
    Container& container;
    ChildControl& header; // Header
    Heading& heading;     // Überschrift
    Browser& browser;     // WebBrowser
    Footer& footer;       // Fußzeile
    Timer& browserTimer;  // BrowserTimer
};

// The member state of one instance: empty or 0 when it is created.
struct QuorantMembers {
    InstallDirTable InstallDirs;
    std::wstring OcxName;
    std::int16_t MachineNumber = 0;
    std::int16_t MachineCount = 0;
    std::wstring MachineDesignation;
    std::wstring StartPage;
    FooterButtonTable FooterButtons;
};

// The catalogue view control. Its host raises the handlers below; each
// traps its own failures and goes on, so none of them ever throws.
class Quorant {
public:
    static constexpr const wchar_t* ProgressText = L"... .. .";
    static constexpr std::int16_t DesignResolution = design::Resolution;

    Quorant(ModuleState& state, const ControlSite& site);

    void UserControl_Initialize();
    void UserControl_Show();
    void UserControl_Resize();
    void UserControl_Terminate();
    void BrowserTimer_Timer();
    void WebBrowser_DownloadComplete();
    void Fusszeile_ButtonPressed(std::int16_t ButtonNumber);

    const QuorantMembers& members() const noexcept { return m_; }

private:
    void readMachineIdentity(Trap& trap);
    void sizeControl(Trap& trap);
    void placeChildren(Trap& trap);
    void placeBrowser(Trap& trap);
    void chooseStartPage(Trap& trap);
    void setUpFooter(Trap& trap);
    void startBrowser(Trap& trap);

    ModuleState& state_;
    ControlSite site_;
    QuorantMembers m_;
    // A tick that keeps failing is reported once per show, not every 5 ms.
    bool tickFailureReported_ = false;
};

} // namespace quorant
