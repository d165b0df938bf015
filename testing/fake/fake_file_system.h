#pragma once

#include "platform/file_system.h"
#include "testing/fake/fake_world.h"
#include "testing/fake/trace_log.h"

namespace quorant::fake {

// The world's files and folders. A path exists as a file only when it is
// listed under the files, is not hidden and is not a folder; a path whose
// search fails throws error 52. Traces file.exists and file.open.
class FakeFileSystem : public FileSystem {
public:
    FakeFileSystem(const FakeWorld& world, TraceLog& log) : world_(world), log_(log) {}

    bool isOrdinaryFile(const std::wstring& path) override;
    // A hidden file can be opened; an unreadable one or a folder cannot.
    std::unique_ptr<InputFile> openForReading(const std::wstring& path) override;

    // Files opened and not yet released.
    int openFiles() const noexcept { return openFiles_; }

private:
    const FakeWorld& world_;
    TraceLog& log_;
    int openFiles_ = 0;
};

} // namespace quorant::fake
