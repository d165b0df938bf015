#pragma once

#include <QWebEngineView>

namespace quorant::qt {

// The catalogue browser: a QWebEngineView that tells whether it is loading
// and raises downloadComplete after each finished load, whether or not the
// page could be shown.
class WebEngineBrowser : public QWebEngineView {
    Q_OBJECT

public:
    explicit WebEngineBrowser(QWidget* parent = nullptr);

    // Loads the address; busy from this call until the load ends.
    void open(const QUrl& url);
    // Shows a page of the browser's own that says why nothing else is.
    void showErrorPage(const QString& title, const QString& message);
    // Ends the load; no longer busy from this call on.
    void stopLoading();

    bool isBusy() const noexcept { return requested_ || loading_; }
    // The page's title; for a page without one the name of its file, or
    // its address when that has no file name.
    QString locationName() const;

signals:
    void downloadComplete();

private:
    bool requested_ = false;
    bool loading_ = false;
};

} // namespace quorant::qt
