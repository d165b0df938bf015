#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace quorant::qt {

// Hands one report of the browser or of its care to the error-report channel:
// its number, its text and the procedure name it is filed under.
using BrowserReport = std::function<void(std::int32_t number, const QString& description, const QString& procName)>;

} // namespace quorant::qt
