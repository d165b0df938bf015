/*
 * Polls a condition every 5 ms from inside a running event loop until it holds or the time is up.
 */
#include "testing/qt/event_wait.h"

#include <QEventLoop>
#include <QTimer>

namespace quorant::harness {

bool waitInEventLoop(const std::function<bool()>& condition, int milliseconds)
{
    if (condition())
        return true;
    constexpr int PollMilliseconds = 5;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    poll.start(PollMilliseconds);
    loop.exec();
    // Asked once more, since the loop ends on the timeout as well as on success.
    return condition();
}

} // namespace quorant::harness
