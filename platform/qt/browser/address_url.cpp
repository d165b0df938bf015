#include "platform/qt/browser/address_url.h"

#include "platform/host_paths.h"

#include <QDir>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

namespace quorant::qt {

namespace {

bool hasScheme(const QString& address)
{
    // One letter and a colon is a drive, not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(address).hasMatch();
}

} // namespace

QString addressForUrl(const QUrl& url, const QMap<QChar, QString>& drives)
{
    if (!url.isLocalFile())
        return url.toDisplayString();
    const QString path = QDir::cleanPath(url.toLocalFile());
    for (auto drive = drives.begin(); drive != drives.end(); ++drive) {
        const QString folder = QDir::cleanPath(QDir(drive.value()).absolutePath());
        if (path == folder || path.startsWith(folder + QLatin1Char('/'))) {
            QString below = path.mid(folder.size());
            below.replace(QLatin1Char('/'), QLatin1Char('\\'));
            return drive.key().toUpper() + QLatin1Char(':') + (below.isEmpty() ? QStringLiteral("\\") : below);
        }
    }
    return url.toDisplayString();
}

std::wstring addressOfUrl(const QUrl& url)
{
    if (url.scheme().size() == 1)
        return (url.scheme().toUpper() + QLatin1Char(':') + url.path(QUrl::FullyDecoded)).toStdWString();
    static const QRegularExpression drivePath(QStringLiteral("^/[A-Za-z]:[/\\\\]"));
    if (url.isLocalFile() && url.host().isEmpty() && drivePath.match(url.path()).hasMatch())
        return url.path(QUrl::FullyDecoded).mid(1).toStdWString();
    return url.toString(QUrl::FullyEncoded).toStdWString();
}

std::optional<QUrl> urlForAddress(const std::wstring& address, const HostPaths& paths)
{
    const QString text = QString::fromStdWString(address);
    if (hasScheme(text))
        return QUrl(text);
    const std::optional<std::filesystem::path> host = paths.hostPathOf(address);
    if (!host)
        return std::nullopt;
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(*host, ignored);
    return QUrl::fromLocalFile(QString::fromLocal8Bit(absolute.empty() ? host->string() : absolute.string()));
}

} // namespace quorant::qt
