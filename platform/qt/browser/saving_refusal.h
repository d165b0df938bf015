#pragma once

#include <QObject>
#include <QUrl>

class QWebEngineDownloadRequest;
class QWebEnginePage;

namespace quorant::qt {

// Refuses every file the engine would save from the page rather than show
// ("download" is the word of a load that ended, the control's
// DownloadComplete): nothing is written, the panel has no place for a file.
class SavingRefusal : public QObject {
    Q_OBJECT

public:
    explicit SavingRefusal(QWebEnginePage* page);

signals:
    // A file of the page was refused: its name as the page or its address
    // gives it, empty when neither does.
    void refused(const QString& fileName, const QUrl& url);

private:
    void refuse(QWebEngineDownloadRequest* file);

    QWebEnginePage* page_;
};

} // namespace quorant::qt
