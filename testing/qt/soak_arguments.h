#pragma once

#include <QStringList>

#include <optional>

namespace quorant::harness {

// What the soak programs over a real view share on their command line.

// Soaks run without a display unless another platform is asked for; to be
// called before the application object is made.
void runOffscreenUnlessAsked();

// Takes "--max-growth-percent P" out of the arguments: P, or nothing when
// the option is not there.
std::optional<double> takeMaxGrowthPercent(QStringList& arguments);

} // namespace quorant::harness
