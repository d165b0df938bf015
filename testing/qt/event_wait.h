#pragma once

#include <functional>

namespace quorant::harness {

// Waits until the condition holds, at most the given time, in a running
// event loop; true when it held. The browser engine's work is carried by
// the loop's timers and posted events, which a loop of processEvents()
// and sleeps (QTest::qWaitFor) serves only every few milliseconds: a page
// that loads in 100 ms then takes seconds.
bool waitInEventLoop(const std::function<bool()>& condition, int milliseconds);

} // namespace quorant::harness
