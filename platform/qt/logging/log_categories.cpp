/*
 * Defines the component's logging categories, all named under quorant, so that one rule can filter
 * them together.
 */
#include "platform/qt/logging/log_categories.h"

namespace quorant::qt {

Q_LOGGING_CATEGORY(lcControl, "quorant.control")
Q_LOGGING_CATEGORY(lcBrowser, "quorant.browser")
Q_LOGGING_CATEGORY(lcRecovery, "quorant.recovery")
Q_LOGGING_CATEGORY(lcPictures, "quorant.pictures")
Q_LOGGING_CATEGORY(lcMessageBox, "quorant.messagebox")

} // namespace quorant::qt
