/*
 * Answers file queries from a scripted world instead of a disk. Both queries are logged before
 * they return or throw, so a refused search or a failed open still leaves its trace. An opened
 * file owns a copy of the scripted content and hands it out in pieces.
 */
#include "platform/fake/fake_file_system.h"

#include "host/failure.h"

#include <algorithm>

namespace quorant::fake {

namespace {

class FakeInputFile : public InputFile {
public:
    explicit FakeInputFile(std::string content) : content_(std::move(content)) {}

    std::size_t read(std::span<char> buffer) override
    {
        // position_ never passes the size, so the subtraction cannot wrap: 10 bytes read with a
        // buffer of 4 come as 4, 4, 2, then 0.
        const std::size_t count = std::min(buffer.size(), content_.size() - position_);
        std::copy_n(content_.begin() + static_cast<std::ptrdiff_t>(position_), count, buffer.begin());
        position_ += count;
        return count;
    }

private:
    std::string content_;
    std::size_t position_ = 0;
};

} // namespace

bool FakeFileSystem::isOrdinaryFile(const std::wstring& path)
{
    const bool refused = containsIgnoringCase(world_.searchFails, path);
    log_.add({"file.exists", {{"path", traceValue(path)}}}, refused);
    if (refused)
        throw Failure::runtime(errors::BadFileNameOrNumber);
    if (containsIgnoringCase(world_.directories, path))
        return false;
    const auto file = world_.files.find(path);
    return file != world_.files.end() && !file->second.hidden;
}

std::unique_ptr<InputFile> FakeFileSystem::openForReading(const std::wstring& path)
{
    const auto file = world_.files.find(path);
    // hidden is not tested here: such a file opens although isOrdinaryFile denies it.
    const bool opens =
        file != world_.files.end() && !file->second.unreadable && !containsIgnoringCase(world_.directories, path);
    log_.add({"file.open", {{"path", traceValue(path)}}}, !opens);
    if (!opens)
        return nullptr;
    return std::make_unique<FakeInputFile>(file->second.content);
}

} // namespace quorant::fake
