#include "platform/qt/adapters/qt_message_box.h"

#include "platform/qt/browser/web_engine_browser.h"
#include "platform/qt/logging/log_categories.h"
#include "platform/qt/widgets/panel_style.h"
#include "platform/qt/widgets/screen_pixels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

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

// The box in the panel's navy, its text as large as the notices'.
const char* const BoxStyle = "QMessageBox{background:#1d3b5c;border:3px solid #c8d1db}"
                             "QLabel{color:white;background:transparent;font-size:22px}";

// The panel drawn before the box comes over it: a window just shown may
// not be on the screen yet (the control's show waits for that, see
// QuorantWidgetPrivate::showWhenOnScreen), and one that never comes there
// (a window manager's other desktop) holds the box up only this long.
constexpr int PanelWaitMilliseconds = 1000;

void waitUntilOnScreen(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    if (!handle || !window.isVisible() || handle->isExposed())
        return;
    QElapsedTimer waited;
    waited.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (handle->isExposed() || waited.elapsed() >= PanelWaitMilliseconds)
            loop.quit();
    });
    poll.start(10);
    loop.exec();
    // Its first paint, which its exposure has asked for.
    QCoreApplication::processEvents();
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
    if (window)
        waitUntilOnScreen(*window);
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
    // Touch-sized, as the notices' OK.
    box.setStyleSheet(ScreenPixels(window ? *window : box)
                          .style(QString::fromLatin1(BoxStyle) + QString::fromLatin1(PanelButtonStyle)));
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        ok->setIcon(QIcon());
        ok->setObjectName(QStringLiteral("OK"));
    }
    new KeepAbove(box);
    box.exec();
}

} // namespace quorant::qt
