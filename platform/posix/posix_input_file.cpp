/*
 * Reads a file through its descriptor, repeating reads that a signal interrupts, and remembers the
 * end once it is reached.
 */
#include "platform/posix/posix_input_file.h"

#include "host/failure.h"
#include "host/text.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace quorant::posix {

PosixInputFile::~PosixInputFile() { ::close(descriptor_); }

std::size_t PosixInputFile::read(std::span<char> buffer)
{
    if (atEnd_)
        return 0;
    for (;;) {
        const ssize_t got = ::read(descriptor_, buffer.data(), buffer.size());
        if (got >= 0) {
            const auto count = static_cast<std::size_t>(got);
            delivered_ += count;
            // With 10 bytes expected and a buffer of 4, the reads give 4, 4 and 2; the third sets
            // atEnd_, and the next call returns 0 without a system call.
            atEnd_ = count < buffer.size() && delivered_ >= expectedSize_;
            return count;
        }
        if (errno != EINTR)
            throw Failure::runtime(errors::BadFileNameOrNumber,
                                   name_ + L" (" + fromUtf8(std::generic_category().message(errno)) + L")");
    }
}

} // namespace quorant::posix
