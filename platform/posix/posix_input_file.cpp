#include "platform/posix/posix_input_file.h"

#include "host/failure.h"

#include <cerrno>
#include <unistd.h>

namespace quorant::posix {

PosixInputFile::~PosixInputFile() { ::close(descriptor_); }

std::size_t PosixInputFile::read(std::span<char> buffer)
{
    for (;;) {
        const ssize_t got = ::read(descriptor_, buffer.data(), buffer.size());
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw Failure::runtime(errors::BadFileNameOrNumber);
    }
}

} // namespace quorant::posix
