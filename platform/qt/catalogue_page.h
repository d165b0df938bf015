#pragma once

#include <QWebEnginePage>

namespace quorant::qt {

// The page of the catalogue browser. The catalogue's script console is not
// the panel's business, so its messages are dropped instead of logged.
class CataloguePage : public QWebEnginePage {
    Q_OBJECT

public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
};

} // namespace quorant::qt
