#pragma once

#include "platform/qt/file_probe.h"
#include "platform/qt/recovery_settings.h"

#include <QWebEngineUrlRequestInterceptor>

namespace quorant::qt {

// Refuses the page's requests for local files that the engine could wait
// on for ever: a pipe, a socket or a device under a catalogue name, or a
// file on a drive that does not answer. Each refusal is reported with the
// file's name. Other files, and other schemes, pass unchanged.
class FileRequestGuard : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT

public:
    FileRequestGuard(const RecoverySettings& settings, BrowserReport report, QObject* parent);

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    FileProbe probe_;
    std::chrono::milliseconds deadline_;
    BrowserReport report_;
};

} // namespace quorant::qt
