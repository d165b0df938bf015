#pragma once

#include "platform/posix/drive_map.h"

#include <QUrl>

#include <optional>
#include <string>

namespace quorant::qt {

// The URL that a Navigate address names. An address with a scheme of two
// letters or more (http:, file:, about:) is a URL as it stands; anything
// else is a path of the control's (D:\Documentation\...), which the drive
// map turns into a host file and so a file URL. nullopt when that path
// names no host file (an unmapped drive, a network share).
std::optional<QUrl> urlForAddress(const std::wstring& address, const posix::DriveMap& drives);

// The Navigate address that a URL given to the widget stands for: a
// scheme of one letter is a drive (QUrl reads D:\Documentation\... so),
// as is a file URL of a drive path (file:///D:/Documentation/...); any
// other URL as it stands.
std::wstring addressOfUrl(const QUrl& url);

// How the operator is told a URL: a file on a mapped drive as the
// control's path (D:\Documentation\...), with no host folder in it; any
// other URL as it reads.
QString addressForUrl(const QUrl& url, const posix::DriveMap& drives);

} // namespace quorant::qt
