#include "apps/viewer/exit_guard.h"

#include "apps/viewer/helper_processes.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace quorant::viewer {

namespace {

// A signal handler reaches nothing but globals: the pipe's write end
// hands the signal to the event loop (the read end's notifier).
int signalPipe[2] = {-1, -1};

extern "C" void onStopSignal(int number)
{
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

ExitGuard::ExitGuard()
{
    adoptOrphans();
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        std::perror("quorant-viewer: no signal pipe");
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [] {
        char number = 0;
        while (::read(signalPipe[0], &number, 1) == 1)
            std::fprintf(stderr, "quorant-viewer: signal %d, ending\n", number);
        // A modal box may hold the event loop; the deadline ends it anyway.
        armDeadline(128 + SIGTERM);
        QCoreApplication::exit(128 + SIGTERM);
    });
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

ExitGuard::~ExitGuard()
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

void ExitGuard::armDeadline(int code)
{
    std::thread([code] {
        std::this_thread::sleep_for(std::chrono::seconds(ExitSeconds));
        std::fprintf(stderr, "quorant-viewer: shutdown took over %d s; ending now\n", ExitSeconds);
        endDescendantProcesses();
        ::_exit(code);
    }).detach();
}

void ExitGuard::endHelpers() { endDescendantProcesses(); }

} // namespace quorant::viewer
