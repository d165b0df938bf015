#pragma once

#include <quorant/quorant_settings.h>

#include <QDir>
#include <QString>

namespace quorant::reliability {

// The services of a view on the demo installation, machine 1 (PX-400),
// with its error log in the given file.
QuorantSettings demoSettings(const QDir& demo, const QString& errorLog);

} // namespace quorant::reliability
