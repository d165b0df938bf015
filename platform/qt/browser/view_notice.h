#pragma once

#include <QFrame>
#include <QList>

class QLabel;
class QPushButton;

namespace quorant::qt {

// A touch-sized notice across the top of the browser, in the panel's
// colours, closed with its OK button. Notices that come while one is
// shown wait behind it.
class ViewNotice : public QFrame {
    Q_OBJECT

public:
    // Placed over the parent, which it follows as it is resized.
    explicit ViewNotice(QWidget* parent);

    void present(const QString& title, const QString& text);
    // Closes the notice and drops those waiting.
    void clear();

    QString title() const;
    QString text() const;
    qsizetype waiting() const noexcept { return waiting_.size(); }
    QPushButton* okButton() const noexcept { return ok_; }

signals:
    void presented(const QString& title, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QString title;
        QString text;
    };
    void showEntry(const Entry& entry);
    void next();
    void place();

    QLabel* title_;
    QLabel* text_;
    QPushButton* ok_;
    QList<Entry> waiting_;
};

} // namespace quorant::qt
