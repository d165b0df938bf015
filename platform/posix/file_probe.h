#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace quorant::posix {

// Tells what a host file is without ever blocking the asking thread for
// long: the question goes to one worker thread of its own, and a worker
// still stuck on an earlier question (a hung network drive) makes every
// further one unanswered at once. So a stuck drive holds one thread, not
// one per request.
class FileProbe {
public:
    enum class Kind {
        Missing,  // nothing of that name, or not reachable
        Ordinary, // a regular file or a folder: the engine may read it
        Special,  // a pipe, a socket or a device: reading it may never end
        NoAnswer, // the file system has not answered in time
    };

    FileProbe();
    ~FileProbe();
    FileProbe(const FileProbe&) = delete;
    FileProbe& operator=(const FileProbe&) = delete;

    Kind kindOf(const std::string& path, std::chrono::milliseconds deadline);

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace quorant::posix
