#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

namespace quorant::qt {

class WebEngineBrowser;

// A thin bar along the top of the browser, right under the heading, once a
// load has run for a second: the heading keeps the control's texts, which
// name the page before until the new one has loaded, and a load that
// stalls with half a page shown would otherwise look like a page shown.
// It fills with the engine's progress and goes when the browser is no
// longer busy; a load quicker than a second never shows it.
class LoadProgressBar : public QWidget {
    Q_OBJECT

public:
    static constexpr int ShowAfterMilliseconds = 1000;
    static constexpr int Thickness = 6;

    explicit LoadProgressBar(WebEngineBrowser& browser);

    int progress() const noexcept { return progress_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void loadStarted();
    void look();

    WebEngineBrowser& browser_;
    QTimer watch_;
    QElapsedTimer running_;
    int progress_ = 0;
};

} // namespace quorant::qt
