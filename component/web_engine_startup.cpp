#include "platform/qt/browser/web_engine_environment.h"

#include <QCoreApplication>

namespace quorant::qt {

// Before the application's first page, whoever the application is: the
// component prepares the browser engine when the application object is
// created.
Q_COREAPP_STARTUP_FUNCTION(prepareWebEngine)

} // namespace quorant::qt
