/*
 * Turns the control's browser commands into calls on the web view, and refusals into failures. A
 * navigate first meets a one-shot override, set by openAtNextNavigate or keepPageAtNextNavigate,
 * and then urlOf, which gives a URL, shows a panel page or throws. Setting one override clears the
 * other, so at most one is pending.
 */
#include "platform/qt/adapters/browser_adapter.h"

#include "host/failure.h"
#include "platform/posix/tried_files.h"
#include "platform/qt/browser/address_url.h"
#include "platform/qt/browser/web_engine_browser.h"

#include <QWebEngineHistory>

#include <utility>

namespace quorant::qt {

namespace {

const std::wstring Source(Browser::ClassName);

} // namespace

BrowserAdapter::BrowserAdapter(WebEngineBrowser& view, const ScreenMetrics& screen, const posix::DriveMap& drives,
                               posix::TriedFiles& tried)
    : view_(view), extents_(view, screen, design::Browser), drives_(drives), tried_(tried)
{
}

Variant BrowserAdapter::getProperty(std::wstring_view name) { return extents_.get(name); }

void BrowserAdapter::putProperty(std::wstring_view name, const Variant& value) { extents_.put(name, value); }

void BrowserAdapter::navigate(const std::wstring& asked)
{
    // Reading the flag also clears it, so one navigate is swallowed, even one with an empty
    // address.
    if (std::exchange(keepNext_, false))
        return;
    // The stored address wins over the asked one and is used up here. A stored empty string counts
    // too and leads to the refusal below.
    const std::wstring address = std::exchange(nextAddress_, std::nullopt).value_or(asked);
    if (address.empty()) {
        // Retry may be pressed long after this call has thrown, so the callback holds the view
        // itself and needs nothing of the adapter.
        WebEngineBrowser& view = view_;
        view_.showNotice(QStringLiteral("No catalogue page"),
                         QStringLiteral("No start page of this machine's catalogue was found (quorant-check lists "
                                        "the places where it was looked for). If its documentation drive has been "
                                        "connected since, press Retry."),
                         [&view] { emit view.restartRequested(); });
        std::wstring tried;
        // Taking the misses empties the list, so a second refusal names only paths tried after
        // this one.
        for (const std::wstring& miss : tried_.takeMisses())
            tried += (tried.empty() ? L"; looked for " : L", ") + miss;
        throw Failure(errors::InvalidArgument, L"Navigate: the address is empty" + tried, Source);
    }
    if (const std::optional<QUrl> url = urlOf(address))
        view_.open(*url);
}

void BrowserAdapter::openAtNextNavigate(const std::wstring& address)
{
    nextAddress_ = address;
    keepNext_ = false;
}

void BrowserAdapter::keepPageAtNextNavigate()
{
    nextAddress_.reset();
    keepNext_ = true;
}

void BrowserAdapter::follow(const std::wstring& address)
{
    // A followed link neither heeds nor uses up a pending override.
    if (const std::optional<QUrl> url = urlOf(address))
        view_.follow(*url);
}

std::optional<QUrl> BrowserAdapter::urlOf(const std::wstring& address)
{
    const std::optional<QUrl> url = urlForAddress(address, drives_);
    // No host path: the panel page is already shown when nullopt goes back, so callers have
    // nothing left to do.
    if (!url) {
        const QString path = QString::fromStdWString(address);
        view_.showPanelPage(PanelPage::NoSuchDrive, path, QUrl(path));
        return std::nullopt;
    }
    if (!url->isValid())
        throw Failure(errors::InvalidArgument, L"Navigate: not a valid address: " + address, Source);
    return url;
}

bool BrowserAdapter::busy() { return view_.isBusy(); }

std::wstring BrowserAdapter::locationName() { return view_.locationName().toStdWString(); }

void BrowserAdapter::goBack()
{
    // Comes before the history check, so the zoom is reset even when the command is refused.
    view_.resetZoom();
    if (!view_.history()->canGoBack())
        throw Failure::automation(errors::UnspecifiedAutomationFailure);
    view_.goBack();
}

void BrowserAdapter::goForward()
{
    view_.resetZoom();
    if (!view_.history()->canGoForward())
        throw Failure::automation(errors::UnspecifiedAutomationFailure);
    view_.goForward();
}

void BrowserAdapter::stop()
{
    view_.resetZoom();
    view_.stopLoading();
}

void BrowserAdapter::refresh()
{
    view_.resetZoom();
    view_.refresh();
}

} // namespace quorant::qt
