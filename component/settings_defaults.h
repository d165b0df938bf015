#pragma once

#include <quorant/quorant_settings.h>

namespace quorant {

// The error log file used when none is given.
QString defaultErrorLogFile();

// The settings with every empty field replaced by its default, and the
// drives folder's drives mapped.
QuorantSettings withDefaults(QuorantSettings settings);

} // namespace quorant
