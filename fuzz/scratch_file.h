#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace quorant::fuzzing {

// The readers under test read a named file: each input is written to one
// scratch file of this process, which the next input overwrites.
inline const std::filesystem::path& scratchFile(const char* name)
{
    // Removed again when the process ends.
    static const struct Scratch {
        std::filesystem::path path;
        ~Scratch()
        {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    } file{std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()) + ".json")};
    return file.path;
}

inline const std::filesystem::path& writeScratch(const char* name, const unsigned char* data, std::size_t size)
{
    const std::filesystem::path& file = scratchFile(name);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

} // namespace quorant::fuzzing
