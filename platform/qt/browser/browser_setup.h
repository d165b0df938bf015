#pragma once

#include <quorant/browser_settings.h>

#include <QChar>
#include <QMap>
#include <QString>

namespace quorant::qt {

class WebEngineBrowser;

// Makes the view a panel's browser as the settings say: the navigation
// policy (with the mapped drives' host folders, letter to folder), the engine's PDF viewer,
// the context menu, finger-wide scrollbars, drag scrolling, the zoom, the
// sign of a running load, and no storage that the engine would keep
// without a bound.
void setUpBrowser(WebEngineBrowser& view, const BrowserSettings& settings, const QMap<QChar, QString>& drives);

} // namespace quorant::qt
