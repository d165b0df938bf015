#pragma once

#include <quorant/quorant_export.h>

#include <QSharedDataPointer>

#include <chrono>

namespace quorant {

class RecoverySettingsData;

// How the catalogue browser looks after itself on a panel that runs day
// and night. The defaults suit a panel; tests and soaks shorten them.
//
// Since 1.0 (a struct of fields then); a class since 1.1.
class QUORANT_EXPORT RecoverySettings {
public:
    RecoverySettings();
    RecoverySettings(const RecoverySettings& other);
    RecoverySettings& operator=(const RecoverySettings& other);
    RecoverySettings(RecoverySettings&& other) noexcept;
    RecoverySettings& operator=(RecoverySettings&& other) noexcept;
    ~RecoverySettings();

    // A load that has not ended after this long is stopped; 30 s.
    std::chrono::milliseconds loadTimeout() const;
    void setLoadTimeout(std::chrono::milliseconds timeout);
    // The renderer is asked this often whether it still answers (2 s)
    // while it works; while it rests (almost no CPU time between two
    // answers) it is asked again only once it uses the CPU, or after
    // input, a load or a navigation...
    std::chrono::milliseconds pingInterval() const;
    void setPingInterval(std::chrono::milliseconds interval);
    // ...and counts as hung when an answer is this late (10 s); one that
    // keeps half a core or more busy for three times as long (a loop in a
    // worker, while the page still answers) counts as hung too.
    std::chrono::milliseconds pingDeadline() const;
    void setPingDeadline(std::chrono::milliseconds deadline);
    // After a renderer's end the page is loaded again after firstBackOff
    // (1 s), twice as long after each further end within restartWindow
    // (2 min), at most maxBackOff (16 s); restartLimit (5) ends within
    // restartWindow leave the notice with a Retry button instead.
    std::chrono::milliseconds firstBackOff() const;
    void setFirstBackOff(std::chrono::milliseconds backOff);
    std::chrono::milliseconds maxBackOff() const;
    void setMaxBackOff(std::chrono::milliseconds backOff);
    std::chrono::milliseconds restartWindow() const;
    void setRestartWindow(std::chrono::milliseconds window);
    int restartLimit() const;
    void setRestartLimit(int limit);
    // A file the page asks for must say within this time what it is (a
    // hung network drive does not), else the request is refused; 1.5 s.
    std::chrono::milliseconds fileProbeDeadline() const;
    void setFileProbeDeadline(std::chrono::milliseconds deadline);

private:
    QSharedDataPointer<RecoverySettingsData> d_;
};

} // namespace quorant
