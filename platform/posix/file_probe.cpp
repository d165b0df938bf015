/*
 * Finds out what a path is by handing stat to a detached worker thread and waiting for it up to a
 * deadline. kindOf() posts a question in Shared; the worker takes it, looks without holding the
 * lock and posts the answer back. One condition variable serves both directions, so each wait
 * tests its own condition.
 */
#include "platform/posix/file_probe.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/stat.h>

namespace quorant::posix {

namespace {

FileProbe::Kind kindOfNow(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return FileProbe::Kind::Missing;
    return S_ISREG(status.st_mode) || S_ISDIR(status.st_mode) ? FileProbe::Kind::Ordinary : FileProbe::Kind::Special;
}

} // namespace

// Outlives the probe while the worker is stuck: the worker is then left
// behind, detached, and ends when its question is answered.
struct FileProbe::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> question;
    std::optional<Kind> answer;
    bool working = false;
    bool closing = false;
};

FileProbe::FileProbe() : shared_(std::make_shared<Shared>())
{
    // Captures shared_ and not this, because the worker may still be inside stat after the probe
    // is gone.
    std::thread([shared = shared_] {
        std::unique_lock lock(shared->mutex);
        for (;;) {
            shared->changed.wait(lock, [&] { return shared->closing || shared->question; });
            if (shared->closing)
                return;
            const std::string path = std::move(*shared->question);
            shared->question.reset();
            shared->working = true;
            // stat may hang, and with the mutex held kindOf() would hang with it, past its
            // deadline.
            lock.unlock();
            const Kind kind = kindOfNow(path);
            lock.lock();
            shared->working = false;
            shared->answer = kind;
            shared->changed.notify_all();
        }
    }).detach();
}

FileProbe::~FileProbe()
{
    std::lock_guard lock(shared_->mutex);
    shared_->closing = true;
    shared_->changed.notify_all();
}

FileProbe::Kind FileProbe::kindOf(const std::string& path, std::chrono::milliseconds deadline)
{
    std::unique_lock lock(shared_->mutex);
    if (shared_->working || shared_->question)
        return Kind::NoAnswer;
    // A caller that gave up may have left a late answer behind, which would pass for the answer to
    // this path.
    shared_->answer.reset();
    shared_->question = path;
    shared_->changed.notify_all();
    if (!shared_->changed.wait_for(lock, deadline, [&] { return shared_->answer.has_value(); }))
        return Kind::NoAnswer;
    const Kind kind = *shared_->answer;
    shared_->answer.reset();
    return kind;
}

} // namespace quorant::posix
