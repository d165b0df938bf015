#include "platform/qt/web_engine_environment.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QGuiApplication>

#include <unistd.h>

namespace quorant::qt {

namespace {

bool rendersOffscreen()
{
    const QString platform = QGuiApplication::platformName();
    if (!platform.isEmpty())
        return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
    return qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen"));
}

} // namespace

void prepareWebEngine()
{
    QByteArrayList quiet{"--disable-background-networking", "--disable-component-update",
                         "--disable-domain-reliability", "--disable-breakpad", "--no-pings"};
    if (rendersOffscreen())
        quiet << "--disable-gpu";

    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").trimmed();
    const QByteArrayList given = flags.split(' ');
    for (const QByteArray& flag : quiet) {
        if (given.contains(flag))
            continue;
        if (!flags.isEmpty())
            flags += ' ';
        flags += flag;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);

    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace quorant::qt
