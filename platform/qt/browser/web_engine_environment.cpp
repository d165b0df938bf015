#include "platform/qt/browser/web_engine_environment.h"

#include "platform/posix/memory_limit.h"
#include "platform/qt/browser/unused_opengl.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>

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

// A GPU driver's device node. Without one, OpenGL can only be Mesa's
// software rasteriser.
bool hasGpuDevice()
{
    for (const char* node : {"/dev/dri", "/dev/nvidiactl", "/dev/mali0", "/dev/galcore", "/dev/pvr_sync"}) {
        if (QFileInfo::exists(QLatin1String(node)))
            return true;
    }
    return false;
}

// The engine sizes the renderer's script heap by the machine's memory, a
// quarter of it, and does not see a memory cgroup's lower limit. Under one,
// a page that allocates without end would fill the group and be ended by
// the kernel's out-of-memory killer first; sized by the limit, the page
// runs into the engine's own out-of-memory error, which the recovery knows
// (measured under 512 MiB: the kernel's kill, the page loaded again five
// times, against the engine's error, once, and back to the page before).
// Empty where there is no such limit or the user gave the engine's
// script flags.
QByteArray scriptHeapFlag(const QByteArrayList& given)
{
    for (const QByteArray& flag : given) {
        if (flag.startsWith("--js-flags="))
            return {};
    }
    const std::int64_t group = posix::cgroupMemoryLimitBytes("/");
    const std::int64_t machine = posix::machineMemoryBytes();
    if (group == 0 || (machine > 0 && group >= machine))
        return {};
    return "--js-flags=--max-old-space-size=" + QByteArray::number(qint64(group / 4 / (1024 * 1024)));
}

bool sceneGraphChosen()
{
    return !QQuickWindow::sceneGraphBackend().isEmpty() || qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
           qEnvironmentVariableIsSet("QSG_RHI_BACKEND");
}

// Adds the switch unless it is given already. The engine takes the last of
// a switch given twice, so a list the user gave (--disable-blink-features=
// ...) takes the wanted entry instead of being replaced by it.
void addFlag(QByteArrayList& flags, const QByteArray& flag)
{
    if (flags.contains(flag))
        return;
    const QByteArray listSwitch = "--disable-blink-features=";
    if (flag.startsWith(listSwitch)) {
        for (QByteArray& given : flags) {
            if (given.startsWith(listSwitch)) {
                given += ',' + flag.mid(listSwitch.size());
                return;
            }
        }
    }
    flags << flag;
}

} // namespace

void prepareWebEngine()
{
    // The web view is a Qt Quick scene, and a window with one is composed
    // through OpenGL. Without a GPU driver that OpenGL is a software
    // rasteriser, whose set-up costs the start and whose composing costs
    // each redraw; Qt Quick's own software drawing shows the same pixels
    // for less. Only before the first window, and not where the user or
    // the application has chosen the scene graph's backend.
    if (!rendersOffscreen() && !hasGpuDevice() && !sceneGraphChosen() && QGuiApplication::allWindows().isEmpty()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Mesa's software rasteriser, loaded for two OpenGL contexts that
        // nothing uses then, took 45 to 55 ms of the start on Xvfb and 30
        // threads (docs/benchmarks.md).
        leaveOpenGlUnused();
    }

    const bool root = ::geteuid() == 0;
    QByteArrayList wanted{"--disable-background-networking", "--disable-component-update",
                          "--disable-domain-reliability", "--disable-breakpad", "--no-pings"};
    if (rendersOffscreen())
        wanted << "--disable-gpu";
    // A shared worker's requests pass no request check of the engine's, and
    // WebRTC's UDP goes to any address; a catalogue needs neither.
    wanted << "--disable-blink-features=SharedWorker"
           << "--force-webrtc-ip-handling-policy=disable_non_proxied_udp";
    // The file system APIs keep what a page writes in the viewer's memory,
    // without a bound for the panel's file: pages, in workers too.
    wanted << "--disable-blink-features=FileSystem,FileSystemAccess";
    // One catalogue, one page: one renderer process is enough.
    wanted << "--renderer-process-limit=1";
    // A frame begins as soon as the page asks for one, not at the next
    // 60 Hz tick. A long page's parser pauses only briefly after its first
    // rows and then reads the rest in one go; a frame waiting for the tick
    // missed that pause in most loads, and a 10,000-row table showed only
    // when all of it was laid out (2 s). With it the first rows show 61 to
    // 76 ms after the click in every load, on Xvfb on 2 cores and on all
    // (docs/benchmarks.md). A page that animates is drawn more often for
    // it (twice the CPU for a CSS spinner); a still page costs nothing.
    wanted << "--disable-frame-rate-limit";
    // Without the sandbox the zygote processes only fork the renderer;
    // it may as well start on its own.
    if (root || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        wanted << "--no-zygote";
    // With it, the zygote for helpers that run unsandboxed goes (the
    // catalogue starts none), one process fewer: as the panel's user on
    // Xvfb all processes' peak 341,000 instead of 395,000 KiB, their PSS
    // 0.92 of it, the time to painted the same.
    else
        wanted << "--no-unsandboxed-zygote";

    QByteArrayList flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").simplified().split(' ');
    flags.removeAll(QByteArray());
    if (const QByteArray heap = scriptHeapFlag(flags); !heap.isEmpty())
        wanted << heap;
    for (const QByteArray& flag : wanted)
        addFlag(flags, flag);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.join(' '));

    if (root && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

} // namespace quorant::qt
