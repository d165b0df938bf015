/*
 * Answers file queries from the world's lists and serves contents out of memory in pieces. Looking
 * for a path and opening it are separate questions with different rules: a refused search throws,
 * while a failed opening returns null. Each opened file counts itself in and out through a
 * reference to the file system's counter, so the file system must outlive the files it hands out.
 */
#include "testing/fake/fake_file_system.h"

#include "host/failure.h"

#include <algorithm>

namespace quorant::fake {

namespace {

class FakeInputFile : public InputFile {
public:
    // A chunk size of 0 becomes the whole content size, so it no longer limits a read.
    FakeInputFile(const FakeFile& file, std::size_t chunkSize, int& openFiles)
        : file_(file), chunkSize_(chunkSize == 0 ? file.content.size() : chunkSize), openFiles_(openFiles)
    {
        ++openFiles_;
    }
    ~FakeInputFile() override { --openFiles_; }

    std::size_t read(std::span<char> buffer) override
    {
        // The smallest of the three limits wins: 10 bytes read in chunks of 4 into a buffer of 8
        // arrive as 4, 4, 2 and then 0, which marks the end.
        const std::size_t count = std::min({buffer.size(), chunkSize_, file_.content.size() - position_});
        // Checked before copying, so a failing read delivers nothing and leaves the position
        // alone. With a limit of 4, a first read of 4 bytes passes and one of 5 throws.
        if (file_.readFailsAfter && position_ + count > *file_.readFailsAfter)
            throw Failure(57, L"Device I/O error", L"Quorant");
        std::copy_n(file_.content.begin() + static_cast<std::ptrdiff_t>(position_), count, buffer.begin());
        position_ += count;
        return count;
    }

private:
    const FakeFile file_; // as it was when opened
    std::size_t chunkSize_;
    int& openFiles_;
    std::size_t position_ = 0;
};

} // namespace

bool FakeFileSystem::isOrdinaryFile(const std::wstring& path)
{
    const bool refused = containsIgnoringCase(world_.searchFails, path);
    log_.add({"file.exists", {{"path", traceValue(path)}}}, refused);
    if (refused)
        throw Failure::runtime(errors::BadFileNameOrNumber);
    // The folder list overrides the file list when a path stands in both.
    if (containsIgnoringCase(world_.directories, path))
        return false;
    const auto file = world_.files.find(path);
    return file != world_.files.end() && !file->second.hidden;
}

std::unique_ptr<InputFile> FakeFileSystem::openForReading(const std::wstring& path)
{
    const auto file = world_.files.find(path);
    const bool opens =
        file != world_.files.end() && !file->second.unreadable && !containsIgnoringCase(world_.directories, path);
    log_.add({"file.open", {{"path", traceValue(path)}}}, !opens);
    if (!opens)
        return nullptr;
    return std::make_unique<FakeInputFile>(file->second, world_.readChunkSize, openFiles_);
}

} // namespace quorant::fake
