#pragma once

#include <quorant/quorant_settings.h>

#include <QString>

namespace quorant::viewer {

struct ViewerOptions;

// The folder of the demo that comes with the viewer: share/quorant/demo
// beside the program's bin folder when installed, else the source tree's
// demo folder. Empty when neither is there.
QString bundledDemoFolder();

// The settings for an installation folder: the project is panel/, its
// texts panel/texts.json, its pictures panel/pictures/, and every
// one-letter folder under drives/ is that drive, looked for at each start
// of the control (Retry too). The options' drives come on top. The
// process variables are read from the options' file (default
// panel/variables/machine1.json), with the resolution put in when given.
// Throws std::runtime_error when the variables file cannot be read.
QuorantSettings settingsFor(const QString& installFolder, const ViewerOptions& options);

} // namespace quorant::viewer
