#include "platform/qt/qt_message_box.h"

#include "platform/qt/quorant_widget.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>

#include <cstdio>

namespace quorant {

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
        if (qobject_cast<QMessageBox*>(top) || !top->findChild<QuorantWidget*>())
            continue;
        if (top->isVisible())
            return top;
        if (!holder)
            holder = top;
    }
    return holder;
}

// Without a window manager the stacking order is the order of mapping:
// the panel's window, mapped after the box, would cover it.
class KeepAbove : public QObject {
public:
    KeepAbove(QWidget& window, QWidget& box) : QObject(&box), box_(&box) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Expose:
        case QEvent::WindowActivate:
        case QEvent::ZOrderChange:
            if (box_)
                box_->raise();
            break;
        default: break;
        }
        return false;
    }

private:
    QPointer<QWidget> box_;
};

} // namespace

void QtMessageBox::show(const std::wstring& text, const std::wstring& title)
{
    if (noteShown_)
        noteShown_(text);
    const QString message = QString::fromStdWString(text);
    if (unattended_.value_or(nobodyToAnswer())) {
        std::fprintf(stderr, "Quorant: message box answered by itself (OK): %s\n", qPrintable(message));
        return;
    }
    QWidget* window = panelWindow();
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdWString(title), message, QMessageBox::Ok, window);
    box.setWindowModality(window ? Qt::WindowModal : Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (window) {
        box.setPalette(window->palette());
        box.setFont(window->font());
        new KeepAbove(*window, box);
    }
    box.exec();
}

} // namespace quorant
