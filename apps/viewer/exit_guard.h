#pragma once

#include <QObject>

class QSocketNotifier;

namespace quorant::viewer {

// Makes the viewer's end certain. SIGTERM, SIGINT and SIGHUP (a service
// manager stopping it, Ctrl+C) end the event loop as the window's closing
// does. Once the loop has ended, the process ends within a few seconds
// whatever its threads wait for (a file that never delivers), and no
// helper process of the browser engine outlives it, even a stopped one.
class ExitGuard : public QObject {
    Q_OBJECT

public:
    static constexpr int ExitSeconds = 5;

    ExitGuard();
    ~ExitGuard() override;

    // After the event loop: from now on the process ends within
    // ExitSeconds with code, however the rest of the shutdown goes.
    static void armDeadline(int code);
    // Ends every helper process still there (the engine's helpers may
    // linger a moment after the application object, a stopped one for good).
    static void endHelpers();

private:
    QSocketNotifier* notifier_;
};

} // namespace quorant::viewer
