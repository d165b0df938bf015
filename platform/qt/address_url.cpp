/*
 * Turns an address into a URL: text with a scheme is parsed as it stands, anything else is mapped
 * to a host file. A path without a host path gives nullopt, which differs from a URL that is
 * returned but invalid.
 */
#include "platform/qt/address_url.h"

#include "platform/host_paths.h"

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

std::optional<QUrl> urlForAddress(const std::wstring& address, const HostPaths& paths)
{
    const QString text = QString::fromStdWString(address);
    if (hasScheme(text))
        return QUrl(text);
    const std::optional<std::filesystem::path> host = paths.hostPathOf(address);
    if (!host)
        return std::nullopt;
    std::error_code ignored;
    // Completes a relative host path from the working directory. On failure the result is empty,
    // and the host path is used as it was.
    const std::filesystem::path absolute = std::filesystem::absolute(*host, ignored);
    return QUrl::fromLocalFile(QString::fromLocal8Bit(absolute.empty() ? host->string() : absolute.string()));
}

} // namespace quorant::qt
