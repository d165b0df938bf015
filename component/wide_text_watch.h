#pragma once

#include "platform/file_system.h"

#include <functional>
#include <string>

namespace quorant {

// The component's file system, which tells when a file it reads is saved
// in a wide encoding (UTF-16, UTF-32). The INI reader reads such a file as
// characters with NULs between them and so finds no section; without this
// the panel's log would not say why no machine button shows.
class WideTextWatch final : public FileSystem {
public:
    // told: the file's name as the control gave it and the text to report.
    WideTextWatch(FileSystem& files, std::function<void(const std::wstring& text)> told)
        : files_(files), told_(std::move(told))
    {
    }

    bool isOrdinaryFile(const std::wstring& path) override { return files_.isOrdinaryFile(path); }
    std::unique_ptr<InputFile> openForReading(const std::wstring& path) override;

private:
    FileSystem& files_;
    std::function<void(const std::wstring& text)> told_;
};

} // namespace quorant
