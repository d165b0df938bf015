#pragma once

#include <QWidget>

namespace quorant::qt {

// The heading under the header, a language-indexed text: it shows the text
// of its key until another text is set. Font classes "LSU" + size select
// the bold heading font of that point size; the alignment values are
// 0 left, 1 centred, 2 right, and 3 to 5 the same for right-to-left text
// (3 starts at the right edge).
class HeadingWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int MaxAlignment = 5;

    explicit HeadingWidget(const QString& keyText, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    qreal fontPointSize() const { return points_; }
    void setFontPointSize(qreal points);
    QString fontClass() const { return fontClass_; }
    // A class that is not "LSU" + a size is kept by name and changes nothing.
    void setFontClass(const QString& fontClass);
    int alignmentValue() const { return alignment_; }
    // Values outside 0 to MaxAlignment are refused (false).
    bool setAlignmentValue(int value);

    // The heading font: Lucida Sans Unicode, or a free sans-serif font
    // where it is missing; bold.
    static QFont headingFont(qreal points);

signals:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal points_;
    QString text_;
    QString fontClass_;
    int alignment_ = 0;
};

} // namespace quorant::qt
