#pragma once

#include <QObject>

class QWebEngineView;

namespace quorant::qt {

// The page's zoom: the settings' default, in the screen's pixels as the
// rest of the control, and back to it on Ctrl+0.
class PageZoom : public QObject {
    Q_OBJECT

public:
    explicit PageZoom(QWebEngineView* view);

    void setDefault(double factor);
    void reset();

private:
    QWebEngineView* view_;
    double default_ = 1.0;
};

} // namespace quorant::qt
