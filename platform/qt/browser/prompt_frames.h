#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <array>
#include <optional>

class QWidget;

namespace quorant::qt {

// The engine's view draws each new frame of the page only when a batching
// timer of 5 ms has run out. When the GUI thread has nothing else to do
// that wait only holds the frame back from the screen: the next page after
// a click, the first rows of a long list. So such a frame is drawn as soon
// as the thread would wait. A page that animates keeps the batching: drawn
// at once, its frames would come faster and cost more.
class PromptFrames : public QObject {
    Q_OBJECT

public:
    explicit PromptFrames(QWidget& view);

private:
    void drawWaitingFrame();
    QObject* pageWidget();
    std::optional<int> batchingTimer(QObject& widget) const;
    bool animates() const;

    QWidget& view_;
    QPointer<QWidget> pageWidget_;
    QElapsedTimer clock_;
    // When the two frames before this one began to wait, in ms of clock_.
    std::array<qint64, 2> earlierFrames_;
    bool frameSeen_ = false;
};

} // namespace quorant::qt
