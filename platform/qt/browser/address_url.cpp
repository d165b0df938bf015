/*
 * Translates between the control's drive addresses, such as D:\Docs\a.htm, and QUrls.
 * urlForAddress goes in with the drive map's help, addressOfUrl comes back by the URL's form
 * alone, and addressForUrl asks the drive map for the wording to display. Nothing but the compiled
 * patterns is kept between calls.
 */
#include "platform/qt/browser/address_url.h"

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

QString addressForUrl(const QUrl& url, const posix::DriveMap& drives)
{
    if (!url.isLocalFile())
        return url.toDisplayString();
    // Host names are UTF-8, as the drive map takes them.
    const std::optional<std::wstring> path =
        drives.controlPathOf(std::filesystem::path(url.toLocalFile().toUtf8().toStdString()));
    return path ? QString::fromStdWString(*path) : url.toDisplayString();
}

std::wstring addressOfUrl(const QUrl& url)
{
    // QUrl keeps schemes in lower case, so d:/Docs/a%20b.htm comes back as D:/Docs/a b.htm.
    if (url.scheme().size() == 1)
        return (url.scheme().toUpper() + QLatin1Char(':') + url.path(QUrl::FullyDecoded)).toStdWString();
    static const QRegularExpression drivePath(QStringLiteral("^/[A-Za-z]:[/\\\\]"));
    // Dropping the first character turns /D:/Docs/a.htm into D:/Docs/a.htm; a file URL with a host
    // keeps its full form.
    if (url.isLocalFile() && url.host().isEmpty() && drivePath.match(url.path()).hasMatch())
        return url.path(QUrl::FullyDecoded).mid(1).toStdWString();
    return url.toString(QUrl::FullyEncoded).toStdWString();
}

std::optional<QUrl> urlForAddress(const std::wstring& address, const posix::DriveMap& drives)
{
    const QString text = QString::fromStdWString(address);
    if (hasScheme(text))
        return QUrl(text);
    const std::optional<std::filesystem::path> host = posix::hostPath(drives, address);
    if (!host)
        return std::nullopt;
    std::error_code ignored;
    // Given an error code, absolute() returns an empty path on failure instead of throwing, and
    // the host path is then used as it is.
    const std::filesystem::path absolute = std::filesystem::absolute(*host, ignored);
    return QUrl::fromLocalFile(QString::fromLocal8Bit(absolute.empty() ? host->string() : absolute.string()));
}

} // namespace quorant::qt
