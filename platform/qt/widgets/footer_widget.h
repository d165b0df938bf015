#pragma once

#include "host/footer.h"

#include <QWidget>

#include <array>
#include <functional>

namespace quorant::qt {

class FooterButtonWidget;

// The maker's footer: buttons 1 to 10 in their places from the left and
// the exit button 11 at the right edge. A button shows once it is switched
// on, with its picture from the pictures folder and its label from the
// text table: by its text number, and for the exit button the text "exit".
class FooterWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int ButtonCount = Footer::ButtonCount;
    static constexpr int ExitButton = Footer::ExitButton;

    // The text of a text key ("1105", "exit"), empty for a key without one.
    using LabelLookup = std::function<QString(const QString& key)>;

    FooterWidget(const QString& picturesFolder, LabelLookup labels, QWidget* parent = nullptr);

    // Each returns false for a button number outside 1 to 11.
    bool setButtonTextIndex(int button, int textIndex);
    bool setButtonPicture(int button, const QString& picture);
    bool setButtonActive(int button, bool active);

    // nullptr outside 1 to 11.
    FooterButtonWidget* button(int number) const;

signals:
    void buttonPressed(int button);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeButtons();
    QString label(const QString& key) const;

    QString picturesFolder_;
    LabelLookup labels_;
    std::array<FooterButtonWidget*, ButtonCount> buttons_{};
};

} // namespace quorant::qt
