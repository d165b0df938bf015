#pragma once

#include <QObject>

class QWidget;

namespace quorant::qt {

// Tells when the operator presses, touches, scrolls or types on a view or
// on any widget inside it (the engine draws the page in a child widget
// that it makes anew with each renderer).
class OperatorInput : public QObject {
    Q_OBJECT

public:
    explicit OperatorInput(QWidget& view);

signals:
    void touched();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject* object);
};

} // namespace quorant::qt
