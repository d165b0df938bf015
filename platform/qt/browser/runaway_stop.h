#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QWebEnginePage;

namespace quorant::qt {

// Ends a runaway page (one whose script kept opening dialogs): the loop
// holds the page's renderer, which would take no other page, nor the
// page's next dialog answer in time. Its renderer is killed, and the page
// that stands for it is due once the engine knows it has ended.
class RunawayStop : public QObject {
    Q_OBJECT

public:
    explicit RunawayStop(QWebEnginePage* page);

    // Ends the renderer of the page shown at address; subject is the
    // address as the operator is told it.
    void stop(const QUrl& address, const QString& subject);
    // The renderer is being ended: its end is no fault to recover from.
    bool isEnding() const noexcept { return !subject_.isNull(); }

signals:
    // The runaway page is gone; its panel page goes in.
    void ended(const QString& subject, const QUrl& address);

private:
    void end();

    QWebEnginePage* page_;
    // Null while no page is being ended.
    QString subject_;
    QUrl address_;
};

} // namespace quorant::qt
