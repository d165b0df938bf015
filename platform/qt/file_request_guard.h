#pragma once

#include "platform/qt/file_probe.h"
#include "platform/qt/recovery_settings.h"

#include <QObject>
#include <QUrl>

namespace quorant::qt {

// Refuses the page's requests for local files that the engine could wait
// on for ever: a pipe, a socket or a device under a catalogue name, or a
// file on a drive that does not answer. Each refusal is reported with the
// file's name. Other files, and other schemes, pass.
class FileRequestGuard : public QObject {
    Q_OBJECT

public:
    FileRequestGuard(const RecoverySettings& settings, BrowserReport report, QObject* parent);

    // False for a request the engine must not make; reported already.
    bool admits(const QUrl& url);

private:
    FileProbe probe_;
    std::chrono::milliseconds deadline_;
    BrowserReport report_;
};

} // namespace quorant::qt
