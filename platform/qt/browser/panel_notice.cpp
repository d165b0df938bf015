/*
 * Covers its parent widget with a white panel holding a title, a text and an optional Retry
 * button. The constructor builds it hidden; present() fills, sizes and raises it, and dismiss()
 * hides it again. The parent's events pass through eventFilter(), which keeps the notice at the
 * parent's size and on top of children added later. The parent must not be null, since the
 * constructor installs a filter on it.
 */
#include "platform/qt/browser/panel_notice.h"

#include "platform/qt/widgets/maker_colours.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace quorant::qt {

PanelNotice::PanelNotice(QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), text_(new QLabel(this)), retry_(new QPushButton(tr("Retry"), this))
{
    setObjectName(QStringLiteral("PanelNotice"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, MakerNavy);
    setPalette(colours);

    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPixelSize(28);
    title_->setFont(titleFont);
    QFont textFont = font();
    textFont.setPixelSize(18);
    text_->setFont(textFont);
    text_->setWordWrap(true);
    retry_->setFont(textFont);
    retry_->setMinimumSize(160, 56);
    // Pressing the button leaves the keyboard focus where it was.
    retry_->setFocusPolicy(Qt::NoFocus);
    connect(retry_, &QPushButton::clicked, this, &PanelNotice::retry);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(48, 48, 48, 48);
    layout->setSpacing(24);
    layout->addWidget(title_);
    layout->addWidget(text_);
    layout->addWidget(retry_, 0, Qt::AlignLeft);
    layout->addStretch();

    parent->installEventFilter(this);
    hide();
}

void PanelNotice::present(const QString& title, const QString& text, std::function<void()> onRetry)
{
    title_->setText(title);
    text_->setText(text);
    onRetry_ = std::move(onRetry);
    // Tests the member, as the parameter has been moved from.
    retry_->setVisible(static_cast<bool>(onRetry_));
    setGeometry(parentWidget()->rect());
    show();
    raise();
}

void PanelNotice::dismiss()
{
    hide();
    // Frees what the action captured; a later retry() then does nothing.
    onRetry_ = {};
}

QString PanelNotice::title() const { return title_->text(); }

QString PanelNotice::text() const { return text_->text(); }

// isVisibleTo() also holds while the parent itself is hidden.
bool PanelNotice::offersRetry() const { return isVisibleTo(parentWidget()) && static_cast<bool>(onRetry_); }

void PanelNotice::retry()
{
    if (!onRetry_)
        return;
    // The action may present the notice again with another action.
    const std::function<void()> action = std::exchange(onRetry_, {});
    // The notice stays up unless the action dismisses it.
    action();
}

bool PanelNotice::eventFilter(QObject* watched, QEvent* event)
{
    // The page's own widgets come and go under it; the notice stays on top.
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) {
        setGeometry(parentWidget()->rect());
        if (isVisible())
            raise();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace quorant::qt
