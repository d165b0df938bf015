/*
 * Walks the kernel's /proc tree from this process down to its descendants, then adds up what the
 * threads of those processes have used. The totals run from each thread's start, so the cost of a
 * period is the difference between two measurements. Threads that have ended by then are missing
 * from the sum.
 */
#include "apps/barebrowser/process_tree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <unistd.h>

namespace quorant {

namespace {

QStringList treeBelow(const QString& pid)
{
    QStringList tree{pid};
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The kernel lists a child under the thread that started it, so reading the main thread
        // alone would miss helpers.
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : children.readAll().split(' '))
            if (!child.trimmed().isEmpty())
                tree += treeBelow(QString::fromLatin1(child.trimmed()));
    }
    return tree;
}

QByteArray contentOf(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Gives 0 when the name is absent, also for a file that could not be read.
long long numberAfter(const QByteArray& text, const QByteArray& name)
{
    const qsizetype at = text.indexOf(name);
    if (at < 0)
        return 0;
    const qsizetype end = text.indexOf('\n', at);
    return text.mid(at + name.size(), end < 0 ? -1 : end - at - name.size()).trimmed().toLongLong();
}

} // namespace

QStringList ownProcessTree() { return treeBelow(QString::number(QCoreApplication::applicationPid())); }

ProcessActivity measureProcessActivity()
{
    ProcessActivity activity;
    for (const QString& pid : ownProcessTree()) {
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            // schedstat: nanoseconds on a CPU first.
            activity.cpuNanoseconds +=
                contentOf(tasks.filePath(task + QStringLiteral("/schedstat"))).split(' ').value(0).toLongLong();
            const QByteArray status = contentOf(tasks.filePath(task + QStringLiteral("/status")));
            // The leading newline keeps the first search from matching inside
            // "nonvoluntary_ctxt_switches:", which contains the same words.
            activity.contextSwitches +=
                numberAfter(status, "\nvoluntary_ctxt_switches:") + numberAfter(status, "nonvoluntary_ctxt_switches:");
        }
    }
    return activity;
}

} // namespace quorant
