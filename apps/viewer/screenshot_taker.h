#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace quorant {
class QuorantWidget;
}

namespace quorant::viewer {

// Waits until the control's start page has loaded and the heading shows
// the page's name, lets the page settle, writes a PNG of the whole control
// and ends the application with 0; ends it with 1 and a message when the
// page has not loaded in time or the file cannot be written.
class ScreenshotTaker : public QObject {
    Q_OBJECT

public:
    ScreenshotTaker(QuorantWidget& control, QString file, int timeoutSeconds, QObject* parent = nullptr);

private:
    void check();
    void capture();
    void fail(const QString& why);

    QuorantWidget& control_;
    QString file_;
    int timeoutSeconds_;
    bool loaded_ = false;
    QString lastLoadError_;
    QElapsedTimer elapsed_;
    QTimer poll_;
};

} // namespace quorant::viewer
