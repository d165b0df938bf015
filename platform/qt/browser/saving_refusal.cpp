/*
 * Cancels the downloads the profile reports for one page and announces each by name and address.
 */
#include "platform/qt/browser/saving_refusal.h"

#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace quorant::qt {

SavingRefusal::SavingRefusal(QWebEnginePage* page) : QObject(page), page_(page)
{
    connect(page->profile(), &QWebEngineProfile::downloadRequested, this, &SavingRefusal::refuse);
}

void SavingRefusal::refuse(QWebEngineDownloadRequest* file)
{
    // The profile may serve other pages.
    if (file->page() != page_)
        return;
    file->cancel();
    // Without a suggested name, the last part of the address's path serves: /docs/a.zip gives
    // a.zip.
    emit refused(file->downloadFileName().isEmpty() ? file->url().fileName() : file->downloadFileName(), file->url());
}

} // namespace quorant::qt
