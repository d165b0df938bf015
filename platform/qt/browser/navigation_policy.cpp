#include "platform/qt/browser/navigation_policy.h"

#include <QDir>
#include <QFileInfo>

namespace quorant::qt {

namespace {

// The path with every link resolved, also for a file that does not exist
// (yet): its nearest existing folder resolved, the rest as written. ".."
// goes by the written path, as in the file: address itself.
QString resolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    QStringList missing;
    QString canonical = QFileInfo(existing).canonicalFilePath();
    while (canonical.isEmpty() && existing != QLatin1String("/")) {
        missing.prepend(QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
        canonical = QFileInfo(existing).canonicalFilePath();
    }
    if (canonical.isEmpty() || missing.isEmpty())
        return canonical.isEmpty() ? existing : canonical;
    return QDir::cleanPath(canonical + QLatin1Char('/') + missing.join(QLatin1Char('/')));
}

// The engine's PDF viewer is an extension of its own; it loads its
// viewer from there.
constexpr const char* PdfViewerExtension = "mhjfbmdgcfjbbpaeojofohoefgiehjai";

bool isInside(const QString& path, const QString& folder)
{
    if (folder == QLatin1String("/"))
        return true;
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

NavigationPolicy::NavigationPolicy(const BrowserSettings& settings, const posix::DriveMap& drives)
    : restricted_(settings.restrictNavigation())
{
    QStringList folders;
    for (const auto& [letter, folder] : drives.folders())
        folders << QString::fromStdString(folder.string());
    for (const QString& folder : folders + settings.allowedFolders()) {
        if (!folder.isEmpty())
            folders_ << resolvedPath(folder);
    }
    for (const QString& host : settings.allowedHosts()) {
        if (!host.trimmed().isEmpty())
            hosts_ << host.trimmed().toLower();
    }
}

bool NavigationPolicy::allows(const QUrl& url) const
{
    if (!restricted_)
        return true;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return allowsFile(url);
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ws") ||
        scheme == QLatin1String("wss"))
        return allowsHost(url);
    // Empty documents that frames start with.
    if (scheme == QLatin1String("about"))
        return url.path() == QLatin1String("blank") || url.path() == QLatin1String("srcdoc");
    return false;
}

bool NavigationPolicy::allowsRequest(const QUrl& url) const
{
    if (allows(url))
        return true;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("blob"))
        return true;
    return scheme == QLatin1String("chrome-extension") && url.host() == QLatin1String(PdfViewerExtension);
}

bool NavigationPolicy::allowsFile(const QUrl& url) const
{
    // A file on another machine (file://server/...) is on no drive of ours.
    if (!url.host().isEmpty() && url.host().toLower() != QLatin1String("localhost"))
        return false;
    const QString path = url.host().isEmpty() ? url.toLocalFile() : url.path(QUrl::FullyDecoded);
    if (path.isEmpty())
        return false;
    const QString resolved = resolvedPath(path);
    for (const QString& folder : folders_) {
        if (isInside(resolved, folder))
            return true;
    }
    return false;
}

bool NavigationPolicy::allowsHost(const QUrl& url) const
{
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    const bool secure = scheme == QLatin1String("https") || scheme == QLatin1String("wss");
    const int defaultPort = secure ? 443 : 80;
    const QString withPort = host + QLatin1Char(':') + QString::number(url.port(defaultPort));
    return hosts_.contains(host) || hosts_.contains(withPort);
}

} // namespace quorant::qt
