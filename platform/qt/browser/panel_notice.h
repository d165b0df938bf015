#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace quorant::qt {

// A notice of the panel laid over the catalogue page: a title, a line of
// text and, when asked for, a Retry button. It is drawn by the panel
// itself, so it shows even while the page's renderer is gone.
class PanelNotice : public QWidget {
    Q_OBJECT

public:
    explicit PanelNotice(QWidget* parent);

    // Covers the parent; onRetry empty shows no button.
    void present(const QString& title, const QString& text, std::function<void()> onRetry = {});
    void dismiss();

    QString title() const;
    QString text() const;
    bool offersRetry() const;
    // Presses Retry as the operator would.
    void retry();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* title_;
    QLabel* text_;
    QPushButton* retry_;
    std::function<void()> onRetry_;
};

} // namespace quorant::qt
