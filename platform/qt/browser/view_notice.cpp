#include "platform/qt/browser/view_notice.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorant::qt {

namespace {

const char* const Style = "QFrame#viewNotice{background:#1d3b5c;border:3px solid #c8d1db;border-radius:10px}"
                          "QLabel{color:white;background:transparent}"
                          "QLabel#title{color:#c8d1db;font-size:16px;font-weight:bold}"
                          "QLabel#text{font-size:22px}"
                          "QPushButton{font-size:22px;font-weight:bold;color:#1d3b5c;background:#e4e9ef;"
                          "border:2px solid #c8d1db;border-radius:8px;min-width:120px;min-height:56px}"
                          "QPushButton:pressed{background:#aab8c6}";

} // namespace

ViewNotice::ViewNotice(QWidget* parent)
    : QFrame(parent), title_(new QLabel(this)), text_(new QLabel(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this))
{
    setObjectName(QStringLiteral("viewNotice"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(Style));
    title_->setObjectName(QStringLiteral("title"));
    text_->setObjectName(QStringLiteral("text"));
    text_->setWordWrap(true);
    text_->setTextFormat(Qt::PlainText);
    title_->setTextFormat(Qt::PlainText);
    ok_->setFocusPolicy(Qt::NoFocus);

    auto* words = new QVBoxLayout;
    words->addWidget(title_);
    words->addWidget(text_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 14);
    layout->setSpacing(20);
    layout->addLayout(words, 1);
    layout->addWidget(ok_, 0, Qt::AlignVCenter);
    connect(ok_, &QPushButton::clicked, this, &ViewNotice::next);
    parent->installEventFilter(this);
    hide();
}

void ViewNotice::present(const QString& title, const QString& text)
{
    emit presented(title, text);
    if (isVisible()) {
        waiting_ << Entry{title, text};
        return;
    }
    showEntry({title, text});
}

void ViewNotice::clear()
{
    waiting_.clear();
    hide();
}

QString ViewNotice::title() const { return title_->text(); }

QString ViewNotice::text() const { return text_->text(); }

void ViewNotice::showEntry(const Entry& entry)
{
    title_->setText(entry.title);
    // A page's message may be long; the notice keeps to the top of the view.
    text_->setText(entry.text.size() > 600 ? entry.text.left(600) + QStringLiteral("...") : entry.text);
    place();
    show();
    raise();
}

void ViewNotice::next()
{
    if (waiting_.isEmpty()) {
        hide();
        return;
    }
    showEntry(waiting_.takeFirst());
}

void ViewNotice::place()
{
    const QWidget* area = parentWidget();
    const int width = std::min(area->width() - 32, std::max(area->width() * 4 / 5, 480));
    const int height = std::min(area->height() - 32, std::max(heightForWidth(width), sizeHint().height()));
    setGeometry((area->width() - width) / 2, 16, width, height);
}

bool ViewNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return QFrame::eventFilter(watched, event);
}

} // namespace quorant::qt
