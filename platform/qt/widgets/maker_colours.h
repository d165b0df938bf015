#pragma once

#include <QColor>

namespace quorant::qt {

// The maker's navy: the header's rule, name and clock, the heading's text,
// the foot of the footer's band and the panel's notices.
inline const QColor MakerNavy(29, 59, 92);

} // namespace quorant::qt
