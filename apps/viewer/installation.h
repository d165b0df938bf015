#pragma once

#include <quorant/quorant_settings.h>

#include <QString>

namespace quorant::viewer {

struct ViewerOptions;

// The settings for an installation folder, laid out as installationLayout
// says; its drives folder is looked at again at each start of the control
// (Retry). The process variables are read from its variables file, with the
// resolution put in when given.
// Throws std::runtime_error when the variables file cannot be read.
QuorantSettings settingsFor(const QString& installFolder, const ViewerOptions& options);

} // namespace quorant::viewer
