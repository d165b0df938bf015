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
    const bool root = ::geteuid() == 0;
    QByteArrayList wanted{"--disable-background-networking", "--disable-component-update",
                          "--disable-domain-reliability", "--disable-breakpad", "--no-pings"};
    if (rendersOffscreen())
        wanted << "--disable-gpu";
    // One catalogue, one page: one renderer process is enough.
    wanted << "--renderer-process-limit=1";
    // Without the sandbox the zygote processes only fork the renderer;
    // it may as well start on its own.
    if (root || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        wanted << "--no-zygote";

    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").trimmed();
    const QByteArrayList given = flags.split(' ');
    for (const QByteArray& flag : wanted) {
        if (given.contains(flag))
            continue;
        if (!flags.isEmpty())
            flags += ' ';
        flags += flag;
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);

    if (root && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace quorant::qt
