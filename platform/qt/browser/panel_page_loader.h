#pragma once

#include "platform/qt/browser/panel_pages.h"

#include <QObject>
#include <QUrl>

class QWebEnginePage;

namespace quorant::qt {

// Puts the panel's own pages in the page: in place of an address, as a page
// whose URL carries the address it stands for, so that the history's
// entries keep theirs too; or in place of the engine's error page of a
// failed load. Keeps which pages stand for a stopped load and for a stopped
// runaway page, which Refresh and Back treat as the pages they stand for.
class PanelPageLoader : public QObject {
    Q_OBJECT

public:
    // The panel pages the browser comes back to.
    enum class StandIn { None, Stopped, Runaway };

    explicit PanelPageLoader(QWebEnginePage* page);

    // Loads the panel page about subject (an address or a file name) in
    // place of the address asked for; once it has loaded well (loaded), it
    // is the page that stands in as said.
    void load(PanelPage page, const QString& subject, const QUrl& asked, StandIn standIn = StandIn::None);
    static bool isPanelPage(const QUrl& shown);
    // The address a panel page stands for (empty when it has none); any
    // other page's is its own.
    static QUrl addressOf(const QUrl& shown);
    // A load ended well, showing this URL.
    void loaded(const QUrl& shown);
    // The address stopped before it was shown, when the page shown stands
    // for it; else empty.
    QUrl stoppedAddressAt(const QUrl& shown) const;
    bool isRunawayPage(const QUrl& shown) const;

    // Puts the panel page in place of the engine's error page of the load
    // that just failed; replaced() follows once it is in, or when the
    // engine's page has not come in time. Another load or a stop abandons it
    // (abandonReplacement).
    void replaceErrorPage(PanelPage page, const QString& subject);
    void abandonReplacement() { ++replacement_; }

signals:
    void replaced();

private:
    void tryReplacing(PanelPage page, const QString& subject, int attemptsLeft, unsigned replacement);

    QWebEnginePage* page_;
    StandIn awaited_ = StandIn::None;
    // The page of a stopped load, and the address it stands for.
    QUrl stoppedPageUrl_;
    QUrl stoppedAddress_;
    // The page that stands for a stopped runaway page.
    QUrl runawayPageUrl_;
    // Counts the replacements begun and abandoned: an answer of the page
    // for an earlier one is not acted on.
    unsigned replacement_ = 0;
};

} // namespace quorant::qt
