/*
 * Checks and opens files by first turning the control's path into a host path through drives_,
 * then asking the system. The check tells absence from refusal and throws for the latter, while a
 * failed open or an unsuitable file comes back as nullptr.
 */
#include "platform/posix/posix_file_system.h"

#include "host/failure.h"
#include "platform/posix/posix_input_file.h"

#include "host/text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace quorant::posix {

namespace {

bool isHiddenName(const std::filesystem::path& path) { return path.filename().string().starts_with('.'); }

// The control's name of the file, its host file and the system's reason.
std::wstring concerning(const std::wstring& path, const std::filesystem::path& host, int error)
{
    return path + L" (" + fromUtf8(host.string()) + L": " + fromUtf8(std::generic_category().message(error)) + L")";
}

} // namespace

bool PosixFileSystem::isOrdinaryFile(const std::wstring& path)
{
    const std::optional<std::filesystem::path> host = hostPathOf(path);
    if (!host || host->empty())
        return false;
    struct stat status {};
    if (::stat(host->c_str(), &status) != 0) {
        // Nothing of that name, or a file where a folder should be: the answer is no. Other errors
        // leave the question open, so they throw.
        if (errno == ENOENT || errno == ENOTDIR)
            return false;
        throw Failure::runtime(errors::BadFileNameOrNumber, concerning(path, *host, errno));
    }
    // stat follows links, so the type is the target's, but the name tested for a dot is the link's
    // own.
    return S_ISREG(status.st_mode) && !isHiddenName(*host);
}

std::unique_ptr<InputFile> PosixFileSystem::openForReading(const std::wstring& path)
{
    const std::optional<std::string> host = hostPathName(drives_, path);
    if (!host || host->empty())
        return nullptr;
    // Non-blocking, so that a pipe under that name cannot hold the open.
    const int descriptor = ::open(host->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return nullptr;
    // Takes over the descriptor at once, so that the early return below closes it.
    auto file = std::make_unique<PosixInputFile>(descriptor, path);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    file->expectSize(static_cast<std::size_t>(status.st_size));
    return file;
}

} // namespace quorant::posix
