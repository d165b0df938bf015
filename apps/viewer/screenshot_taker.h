#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace quorant {
class QuorantWidget;
}

namespace quorant::viewer {

// Waits until the control's first page (the start page, or the one opened
// in its place) has loaded and the heading shows its name, lets the page
// settle, writes a PNG of the whole control, prints one line naming the
// page and the heading, and ends the application with 0; ends it with 1
// and a message when the page could not be shown, has not loaded in time,
// or the file cannot be written.
class ScreenshotTaker : public QObject {
    Q_OBJECT

public:
    ScreenshotTaker(QuorantWidget& control, QString file, int timeoutSeconds, QObject* parent = nullptr);

private:
    void loaded(bool ok);
    void capture();
    void fail(const QString& why);

    QuorantWidget& control_;
    QString file_;
    QTimer timeout_;
    bool capturing_ = false;
};

} // namespace quorant::viewer
