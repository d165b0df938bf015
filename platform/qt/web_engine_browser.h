#pragma once

#include <QWebEngineView>

#include <functional>

namespace quorant::qt {

class PanelNotice;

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

    // Lays a notice of the panel over the page (see PanelNotice), which
    // is then what the browser shows; a load that ends well removes it.
    void showNotice(const QString& title, const QString& message, std::function<void()> onRetry = {});
    const PanelNotice& notice() const noexcept { return *notice_; }
    bool isNoticeShown() const;

    bool isBusy() const noexcept { return requested_ || loading_; }
    // The notice's title while one is shown; else the page's title, for a
    // page without one the name of its file, or its address when that has
    // no file name.
    QString locationName() const;

signals:
    void downloadComplete();
    // The operator asks for the control to be built anew (Retry on the
    // notice that no start page was found).
    void restartRequested();
    // The panel's notice is shown in place of a page.
    void noticeShown(const QString& title);

private:
    PanelNotice* notice_;
    bool requested_ = false;
    bool loading_ = false;
};

} // namespace quorant::qt
