#include "apps/common/process_memory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

namespace quorant {

namespace {

// A field of /proc/PID/status or smaps_rollup in KiB, such as "VmHWM:".
long kibField(const QString& file, const QByteArray& name)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : in.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

// The process and all processes below it.
QList<QString> processTree(const QString& pid)
{
    QList<QString> tree{pid};
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& child : children.readAll().split(' '))
            if (!child.trimmed().isEmpty())
                tree += processTree(QString::fromLatin1(child.trimmed()));
    }
    return tree;
}

} // namespace

ProcessMemory measureProcessMemory()
{
    ProcessMemory memory;
    memory.ownResident = kibField(QStringLiteral("/proc/self/status"), "VmRSS:");
    memory.ownPeak = kibField(QStringLiteral("/proc/self/status"), "VmHWM:");
    const QList<QString> tree = processTree(QString::number(QCoreApplication::applicationPid()));
    memory.processes = static_cast<int>(tree.size());
    for (const QString& pid : tree) {
        const QString status = QStringLiteral("/proc/%1/status").arg(pid);
        memory.treePeak += kibField(status, "VmHWM:");
        memory.treePss += kibField(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss:");
    }
    return memory;
}

} // namespace quorant
