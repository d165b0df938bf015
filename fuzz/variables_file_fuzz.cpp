// Arbitrary bytes as the viewer's variables file: the reader gives the
// store or throws std::runtime_error whose text begins with the file's
// name. Any other exception escapes and counts as a finding, as do
// crashes, sanitizer reports and hangs.

#include "fuzz/scratch_file.h"

#include <quorant/process_variable_store.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::filesystem::path& file = quorant::fuzzing::writeScratch("variables", data, size);
    std::string error;
    if (!quorant::readVariablesFile(file, error) && error.rfind(file.string() + ": ", 0) != 0) {
        std::fprintf(stderr, "the fault does not name the file: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
