/*
 * Reads memory figures from /proc, first for this process alone and then summed over its whole
 * process tree.
 */
#include "apps/common/process_memory.h"

#include "apps/common/process_tree.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace quorant {

namespace {

// A field of /proc/PID/status or smaps_rollup in KiB, such as "VmHWM:".
long kibField(const QString& file, const QByteArray& name)
{
    QFile in(file);
    // A process that has ended since the tree was listed adds 0 rather than failing the measure.
    if (!in.open(QIODevice::ReadOnly))
        return 0;
    // "VmHWM:   5120 kB" gives 5120: the rest after the name is trimmed and cut at the space. The
    // colon in the name matters, as "Pss" alone would also match "Pss_Anon:".
    for (const QByteArray& line : in.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace

ProcessMemory measureProcessMemory()
{
    ProcessMemory memory;
    memory.ownResident = kibField(QStringLiteral("/proc/self/status"), "VmRSS:");
    memory.ownPeak = kibField(QStringLiteral("/proc/self/status"), "VmHWM:");
    const QStringList tree = ownProcessTree();
    memory.processes = static_cast<int>(tree.size());
    for (const QString& pid : tree) {
        const QString status = QStringLiteral("/proc/%1/status").arg(pid);
        memory.treePeak += kibField(status, "VmHWM:");
        memory.treePss += kibField(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss:");
    }
    return memory;
}

} // namespace quorant
