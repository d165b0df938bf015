/*
 * Runs a callback on a thread of its own once another process has used a set amount of CPU time.
 * The constructor starts the thread and waits for its id; set() then arms a kernel timer whose
 * signal goes to that id, and listen() turns the signal into the callback. The timer fields of
 * State are changed without a lock, so set() and cancel() must not overlap.
 */
#include "platform/posix/cpu_alarm.h"

#include <atomic>
#include <future>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

namespace quorant::posix {

namespace {

// The signal the timer sends, to the alarm's thread alone, which keeps it
// blocked and waits for it: no other thread of the program sees it, so a
// program's own use of the number is not disturbed. glibc keeps the lowest
// real-time signals for itself.
int alarmSignal() { return SIGRTMAX - 2; }

} // namespace

struct CpuAlarm::State {
    std::function<void()> rang;
    std::atomic<bool> stopping{false};
    std::thread listener;
    pid_t listenerTid = 0;
    timer_t timer{};
    bool hasTimer = false;

    void listen(std::promise<pid_t>& ready)
    {
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, alarmSignal());
        // Blocked before the id is handed out, since a real-time signal that arrives unblocked and
        // unhandled ends the process.
        pthread_sigmask(SIG_BLOCK, &only, nullptr);
        ready.set_value(::gettid());
        for (;;) {
            siginfo_t info{};
            const int got = sigwaitinfo(&only, &info);
            if (stopping.load())
                return;
            // A signal sent by pthread_kill carries another si_code, so it does not count as a
            // ring.
            if (got == alarmSignal() && info.si_code == SI_TIMER)
                rang();
        }
    }

    void deleteTimer()
    {
        if (hasTimer)
            timer_delete(timer);
        hasTimer = false;
    }
};

CpuAlarm::CpuAlarm(std::function<void()> rang) : state_(std::make_unique<State>())
{
    state_->rang = std::move(rang);
    std::promise<pid_t> ready;
    std::future<pid_t> tid = ready.get_future();
    state_->listener = std::thread([this, &ready] { state_->listen(ready); });
    state_->listenerTid = tid.get();
}

CpuAlarm::~CpuAlarm()
{
    state_->deleteTimer();
    // Stored before the signal is sent, so that the woken thread finds it true and leaves its
    // loop; join() would otherwise keep waiting.
    state_->stopping.store(true);
    pthread_kill(state_->listener.native_handle(), alarmSignal());
    state_->listener.join();
}

bool CpuAlarm::set(std::int64_t pid, std::chrono::milliseconds cpu)
{
    state_->deleteTimer();
    clockid_t clock{};
    if (pid <= 0 || clock_getcpuclockid(static_cast<pid_t>(pid), &clock) != 0)
        return false;
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = alarmSignal();
    event._sigev_un._tid = state_->listenerTid;
    if (timer_create(clock, &event, &state_->timer) != 0)
        return false;
    state_->hasTimer = true;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(cpu);
    itimerspec when{};
    when.it_value.tv_sec = seconds.count();
    when.it_value.tv_nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(cpu - seconds).count();
    // An all-zero it_value disarms a timer, so a setting of 0 ms becomes 1 ns; 1500 ms is 1 s and
    // 500000000 ns.
    if (when.it_value.tv_sec == 0 && when.it_value.tv_nsec == 0)
        when.it_value.tv_nsec = 1;
    if (timer_settime(state_->timer, 0, &when, nullptr) != 0) {
        state_->deleteTimer();
        return false;
    }
    return true;
}

void CpuAlarm::cancel() { state_->deleteTimer(); }

} // namespace quorant::posix
