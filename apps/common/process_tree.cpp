#include "apps/common/process_tree.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

namespace quorant {

namespace {

void addChildrenOf(pid_t pid, std::vector<pid_t>& found)
{
    std::error_code ignored;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, ignored)) {
        std::ifstream children(task.path() / "children");
        pid_t child = 0;
        while (children >> child)
            found.push_back(child);
    }
}

QByteArray contentOf(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

long long numberAfter(const QByteArray& text, const QByteArray& name)
{
    const qsizetype at = text.indexOf(name);
    if (at < 0)
        return 0;
    const qsizetype end = text.indexOf('\n', at);
    return text.mid(at + name.size(), end < 0 ? -1 : end - at - name.size()).trimmed().toLongLong();
}

// User and system time from /proc/PID/stat, in clock ticks: utime and
// stime are the twelfth and thirteenth fields after the command's closing
// parenthesis.
long long cpuTicks(const QString& pid)
{
    const QByteArray stat = contentOf(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.value(11).toLongLong() + fields.value(12).toLongLong();
}

} // namespace

std::vector<pid_t> descendantProcesses(pid_t of)
{
    std::vector<pid_t> found;
    addChildrenOf(of, found);
    for (std::size_t i = 0; i < found.size(); ++i)
        addChildrenOf(found[i], found);
    return found;
}

QStringList ownProcessTree()
{
    QStringList tree{QString::number(::getpid())};
    for (pid_t helper : descendantProcesses())
        tree << QString::number(helper);
    return tree;
}

QHash<QString, ProcessActivity> measureProcessActivity()
{
    static const long long nanosecondsPerTick = 1000000000LL / ::sysconf(_SC_CLK_TCK);
    QHash<QString, ProcessActivity> activities;
    for (const QString& pid : ownProcessTree()) {
        ProcessActivity& activity = activities[pid];
        activity.cpuNanoseconds = cpuTicks(pid) * nanosecondsPerTick;
        const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QByteArray status = contentOf(tasks.filePath(task + QStringLiteral("/status")));
            activity.contextSwitches +=
                numberAfter(status, "\nvoluntary_ctxt_switches:") + numberAfter(status, "nonvoluntary_ctxt_switches:");
        }
    }
    return activities;
}

ProcessActivity activityBetween(const QHash<QString, ProcessActivity>& before,
                                const QHash<QString, ProcessActivity>& after)
{
    ProcessActivity used;
    for (auto at = after.begin(); at != after.end(); ++at) {
        const ProcessActivity earlier = before.value(at.key());
        used.cpuNanoseconds += at->cpuNanoseconds - earlier.cpuNanoseconds;
        // A thread that ended takes its switches along.
        used.contextSwitches += std::max(0LL, at->contextSwitches - earlier.contextSwitches);
    }
    return used;
}

} // namespace quorant
