#include "platform/qt/address_url.h"

#include "platform/posix/posix_file_system.h"

#include <QRegularExpression>

#include <filesystem>
#include <system_error>

namespace quorant {

namespace {

bool hasScheme(const QString& address)
{
    // One letter and a colon is a drive, not a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(address).hasMatch();
}

} // namespace

std::optional<QUrl> urlForAddress(const std::wstring& address, const posix::PosixFileSystem& files)
{
    const QString text = QString::fromStdWString(address);
    if (hasScheme(text))
        return QUrl(text);
    const std::optional<std::filesystem::path> host = files.hostPathOf(address);
    if (!host)
        return std::nullopt;
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(*host, ignored);
    return QUrl::fromLocalFile(QString::fromLocal8Bit(absolute.empty() ? host->string() : absolute.string()));
}

} // namespace quorant
