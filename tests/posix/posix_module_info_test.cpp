#include "platform/posix/posix_module_info.h"

#include "testing/harness/scratch_folder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

namespace quorant::posix {
namespace {

// Linked into a program, the module holding the code is the program.
TEST(PosixModuleInfoTest, NamesTheFileThatHoldsTheCode)
{
    char self[PATH_MAX] = {};
    ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::filesystem::path reported(PosixModuleInfo().moduleFileName());
    EXPECT_EQ(std::filesystem::canonical(reported), std::filesystem::canonical(self));
}

// Renaming the module's file renames what it reports, and so the component.
TEST(PosixModuleInfoTest, ALoadedModuleNamesItsOwnFileWhateverItIsCalled)
{
    quorant::harness::ScratchFolder scratch;
    const std::filesystem::path renamed = scratch.path() / "Katalog.so";
    std::filesystem::copy_file(QUORANT_MODULE_PROBE, renamed);
    void* module = ::dlopen(renamed.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << ::dlerror();
    using Probe = void (*)(std::wstring&);
    const auto probe = reinterpret_cast<Probe>(::dlsym(module, "probeModuleFileName"));
    ASSERT_NE(probe, nullptr);
    std::wstring name;
    probe(name);
    EXPECT_EQ(std::filesystem::path(name), renamed);
    ::dlclose(module);
}

} // namespace
} // namespace quorant::posix
