// The context switches (wakeups) and CPU time of a process tree over a
// window, every thread counted, those that begin or end in the window
// included, with what each thread did:
//
//   quorant-wakeups [--interval MS] PID SECONDS
//
// prints one summary line, then one line per thread (see printThreads):
//
//   wakeups: seconds=S switches=N per-s=W cpu-percent=P threads=T began=B ended=E processes=K
//
// The window ends early, and the line says so by its seconds, when PID ends.
#include "apps/common/thread_activity.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <signal.h>

int main(int argc, char** argv)
{
    using namespace std::chrono;
    milliseconds interval = quorant::ThreadActivity::SampleInterval;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--interval") == 0) {
        interval = milliseconds(std::atoi(argv[2]));
        first = 3;
    }
    if (argc - first != 2 || interval.count() <= 0 || std::atoi(argv[first]) <= 0 || std::atof(argv[first + 1]) <= 0) {
        std::fprintf(stderr, "usage: quorant-wakeups [--interval MS] PID SECONDS\n");
        return 2;
    }
    const pid_t root = std::atoi(argv[first]);
    const duration<double> window(std::atof(argv[first + 1]));

    quorant::ThreadActivity activity(root);
    const auto begun = steady_clock::now();
    activity.sample();
    while (steady_clock::now() - begun < window && ::kill(root, 0) == 0) {
        std::this_thread::sleep_for(interval);
        activity.sample();
    }
    const double seconds = duration<double>(steady_clock::now() - begun).count();

    int began = 0;
    int ended = 0;
    const auto threads = activity.threads();
    for (const quorant::ThreadRecord& thread : threads) {
        began += thread.began ? 1 : 0;
        ended += thread.ended ? 1 : 0;
    }
    std::printf("wakeups: seconds=%.2f switches=%lld per-s=%.2f cpu-percent=%.3f threads=%zu began=%d ended=%d "
                "processes=%d\n",
                seconds, activity.switches(), static_cast<double>(activity.switches()) / seconds,
                static_cast<double>(activity.cpuNanoseconds()) / 1e9 / seconds * 100, threads.size(), began, ended,
                activity.processes());
    quorant::printThreads(stdout, activity, seconds);
    return 0;
}
