#pragma once

#include "platform/posix/drive_map.h"

#include <quorant/browser_settings.h>

#include <QString>

namespace quorant::qt {

class WebEngineBrowser;

// Makes the view a panel's browser as the settings say: the navigation
// policy (with the mapped drives' host folders, letter to folder), the engine's PDF viewer,
// the context menu, finger-wide scrollbars, drag scrolling, the zoom, the
// sign of a running load, and no storage that the engine would keep
// without a bound.
void setUpBrowser(WebEngineBrowser& view, const BrowserSettings& settings, const posix::DriveMap& drives);

} // namespace quorant::qt
