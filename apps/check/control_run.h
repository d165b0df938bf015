#pragma once

#include "apps/check/probe_children.h"
#include "apps/check/probe_components.h"
#include "control/quorant.h"
#include "services/resolution_state.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quorant::check {

struct Installation;

// What one life of the control showed: start-up, show, the start page
// loaded, shutdown.
struct ControlRun {
    QuorantMembers members;
    ResolutionState resolution;
    std::wstring iniFileName; // as the path translation gave it
    int iniLineCount = 0;
    std::array<ButtonSeen, ProbeFooter::ButtonCount> footer{};
    float footerHeightTwips = 0;
    float footerWidthTwips = 0;
    float browserHeightTwips = 0;
    float browserWidthTwips = 0;
    std::vector<std::wstring> headingTexts;
    std::wstring fontClass;
    std::vector<ReportMade> reports;
    std::vector<std::wstring> messageBoxes;
    std::set<std::wstring> variablesRead;
};

// Runs the real control over the installation with the given process
// variables (changed by the run: the control writes its name), the real
// environment and file system, and stand-ins for the rest.
ControlRun runControl(const Installation& installation, std::shared_ptr<ProcessVariableStore> variables,
                      const std::wstring& componentName);

// The name the browser gives a page: its title, or without one its file
// name. Empty when the file cannot be read.
std::wstring pageName(const std::filesystem::path& file);

} // namespace quorant::check
