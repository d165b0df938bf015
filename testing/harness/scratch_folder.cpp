/*
 * Makes a uniquely named folder for a test, fills it on request and deletes the whole tree when
 * the object goes; a free function reads a file back byte for byte.
 */
#include "testing/harness/scratch_folder.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace quorant::harness {

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorant-test-XXXXXX").string();
    // mkdtemp writes the real name over the six X in the buffer itself, so pattern is only usable
    // as a path after this call.
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchFolder::write(const std::filesystem::path& relative, const std::string& content) const
{
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::filesystem::path ScratchFolder::folder(const std::filesystem::path& relative) const
{
    const std::filesystem::path made = path_ / relative;
    std::filesystem::create_directories(made);
    return made;
}

std::string readWhole(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace quorant::harness
