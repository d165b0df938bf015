#pragma once

#include <QObject>
#include <QTimer>

class QWebEngineView;

namespace quorant {

// Tells when the page a view shows has been drawn: start() asks the page
// for two animation frames, and drawn() comes once the second has run (it
// runs once the first, with the page as it stands, has been drawn).
class FrameProbe : public QObject {
    Q_OBJECT

public:
    explicit FrameProbe(QWebEngineView& view, QObject* parent = nullptr);

    void start();

signals:
    void drawn();

private:
    void poll();

    QWebEngineView& view_;
    QTimer poll_;
};

} // namespace quorant
