#include "platform/qt/adapters/qt_message_box.h"

#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/logging/log_categories.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace quorant::qt {

namespace {

bool nobodyToAnswer()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// The window of the control that is being shown: the active one, else the
// visible window that holds a control, else any window that holds one.
QWidget* panelWindow()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    QWidget* holder = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox*>(top) || !top->findChild<WebEngineBrowser*>())
            continue;
        if (top->isVisible())
            return top;
        if (!holder)
            holder = top;
    }
    return holder;
}

// Without a window manager the stacking order is the order of mapping:
// the panel's window, mapped (or made full screen) after the box, would
// cover it. So the box raises itself while it is open.
class KeepAbove : public QObject {
public:
    static constexpr int RaiseMilliseconds = 250;

    explicit KeepAbove(QWidget& box) : QObject(&box), box_(box)
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (box_.isVisible())
                box_.raise();
        });
        timer_.start(RaiseMilliseconds);
    }

private:
    QWidget& box_;
    QTimer timer_;
};

} // namespace

void QtMessageBox::show(const std::wstring& text, const std::wstring& title)
{
    const QString message = QString::fromStdWString(text);
    if (unattended_.value_or(nobodyToAnswer())) {
        qCWarning(lcMessageBox, "Quorant: message box answered by itself (OK): %s", qPrintable(message));
        return;
    }
    QWidget* window = panelWindow();
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdWString(title), message, QMessageBox::Ok, window);
    box.setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // In the colours and font of the control, not of the window around it
    // (a kiosk's is black).
    const WebEngineBrowser* browser = window ? window->findChild<WebEngineBrowser*>() : nullptr;
    if (const QWidget* control = browser ? browser->parentWidget() : nullptr) {
        box.setPalette(control->palette());
        box.setFont(control->font());
    }
    new KeepAbove(box);
    box.exec();
}

} // namespace quorant::qt
