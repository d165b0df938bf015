#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace quorant::harness {

// A fresh folder of its own under $TMPDIR (or /tmp), removed with everything
// in it at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }
    // Writes the file, creating its folders.
    std::filesystem::path write(const std::filesystem::path& relative, const std::string& content) const;
    std::filesystem::path folder(const std::filesystem::path& relative) const;

private:
    std::filesystem::path path_;
};

std::string readWhole(const std::filesystem::path& file);

} // namespace quorant::harness
