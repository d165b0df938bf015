#pragma once

#include "testing/harness/scratch_folder.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace quorant::fuzzing {

// The readers under test read a named file: each input is written to one
// file of this process's scratch folder, which the next input overwrites.
// The folder goes when the process ends.
inline const std::filesystem::path& writeScratch(const char* name, const unsigned char* data, std::size_t size)
{
    static const harness::ScratchFolder folder;
    static const std::filesystem::path file = folder.path() / (std::string(name) + ".json");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

} // namespace quorant::fuzzing
