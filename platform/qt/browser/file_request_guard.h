#pragma once

#include "platform/qt/browser/browser_report.h"

#include "platform/posix/file_probe.h"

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
    // deadline: how long the file system may take to tell what a file is.
    FileRequestGuard(std::chrono::milliseconds deadline, BrowserReport report, QObject* parent);

    // False for a request the engine must not make; reported already.
    bool admits(const QUrl& url);

private:
    posix::FileProbe probe_;
    std::chrono::milliseconds deadline_;
    BrowserReport report_;
};

} // namespace quorant::qt
