/*
 * Loads panel pages as data: URLs whose fragment holds the address asked for, or writes them over
 * an error page by script. load() notes which role the page is to have, and loaded() ties that
 * role to the URL shown, which the later queries compare against. Replacement runs on its own
 * path, polling the page until the script answers with a title.
 */
#include "platform/qt/browser/panel_page_loader.h"

#include <QTimer>
#include <QWebEnginePage>

namespace quorant::qt {

namespace {

// How long a failed load's error page may take to come before the panel
// page goes in without it, in steps of RetryMilliseconds.
constexpr int ReplaceAttempts = 40;
constexpr int RetryMilliseconds = 50;

} // namespace

PanelPageLoader::PanelPageLoader(QWebEnginePage* page) : QObject(page), page_(page) {}

void PanelPageLoader::load(PanelPage page, const QString& subject, const QUrl& asked, StandIn standIn)
{
    if (standIn != StandIn::None) {
        awaited_ = standIn;
        if (standIn == StandIn::Stopped)
            stoppedAddress_ = asked;
    }
    QUrl shown(QStringLiteral("data:text/html;charset=UTF-8;base64,") +
               QString::fromLatin1(panelPageHtml(page, subject).toUtf8().toBase64()));
    // The percent signs of the encoded address are taken literally: a%20b is stored as a%2520b,
    // and addressOf() decodes it once to a%20b again.
    shown.setFragment(asked.toString(QUrl::FullyEncoded), QUrl::DecodedMode);
    page_->load(shown);
}

bool PanelPageLoader::isPanelPage(const QUrl& shown) { return shown.scheme() == QLatin1String("data"); }

QUrl PanelPageLoader::addressOf(const QUrl& shown)
{
    if (!isPanelPage(shown))
        return shown;
    return QUrl(shown.fragment(QUrl::FullyDecoded), QUrl::StrictMode);
}

void PanelPageLoader::loaded(const QUrl& shown)
{
    if (awaited_ == StandIn::Stopped)
        stoppedPageUrl_ = shown;
    else if (awaited_ == StandIn::Runaway)
        runawayPageUrl_ = shown;
    awaited_ = StandIn::None;
}

QUrl PanelPageLoader::stoppedAddressAt(const QUrl& shown) const
{
    // Without a stopped address, two empty URLs would otherwise compare equal.
    return !stoppedAddress_.isEmpty() && shown == stoppedPageUrl_ ? stoppedAddress_ : QUrl();
}

bool PanelPageLoader::isRunawayPage(const QUrl& shown) const
{
    return !runawayPageUrl_.isEmpty() && shown == runawayPageUrl_;
}

void PanelPageLoader::replaceErrorPage(PanelPage page, const QString& subject)
{
    // Taking a new number makes answers and timers of an earlier replacement end quietly.
    tryReplacing(page, subject, ReplaceAttempts, ++replacement_);
}

void PanelPageLoader::tryReplacing(PanelPage page, const QString& subject, int attemptsLeft, unsigned replacement)
{
    // The engine's error page is in place when the failure is told, but
    // give it a moment should it not be.
    const QString script =
        QStringLiteral("location.protocol === 'chrome-error:' ? %1 : null").arg(panelPageScript(page, subject));
    page_->runJavaScript(script, [this, page, subject, attemptsLeft, replacement](const QVariant& title) {
        if (replacement != replacement_)
            return;
        // Null means the error page was not there yet. With 40 retries 50 ms apart, this gives up
        // after about two seconds plus the script calls, and replaced() is emitted all the same.
        if (title.isNull() && attemptsLeft > 0) {
            QTimer::singleShot(RetryMilliseconds, this, [this, page, subject, attemptsLeft, replacement] {
                tryReplacing(page, subject, attemptsLeft - 1, replacement);
            });
            return;
        }
        emit replaced();
    });
}

} // namespace quorant::qt
