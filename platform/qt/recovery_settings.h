#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>

namespace quorant {

// How the catalogue browser looks after itself on a panel that runs day
// and night. The defaults suit a panel; tests and soaks shorten them.
struct RecoverySettings {
    // A load that has not ended after this long is stopped.
    std::chrono::milliseconds loadTimeout{30000};
    // The renderer is asked this often whether it still answers...
    std::chrono::milliseconds pingInterval{2000};
    // ...and counts as hung when an answer is this late.
    std::chrono::milliseconds pingDeadline{10000};
    // After a renderer's end the page is loaded again after firstBackOff,
    // twice as long after each further end within restartWindow, at most
    // maxBackOff; restartLimit ends within restartWindow leave the notice
    // with a Retry button instead.
    std::chrono::milliseconds firstBackOff{1000};
    std::chrono::milliseconds maxBackOff{16000};
    std::chrono::milliseconds restartWindow{120000};
    int restartLimit = 5;
    // A file the page asks for must say within this time what it is (a
    // hung network drive does not), else the request is refused.
    std::chrono::milliseconds fileProbeDeadline{1500};
};

// Hands one report of the browser's care to the error-report channel:
// its number, its text and the procedure name it is filed under.
using BrowserReport = std::function<void(std::int32_t number, const QString& description, const QString& procName)>;

} // namespace quorant
