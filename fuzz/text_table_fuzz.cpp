// Arbitrary bytes as the viewer's text table: the reader gives the table
// or throws std::runtime_error whose text begins with the file's name.
// Any other exception escapes and counts as a finding, as do crashes,
// sanitizer reports and hangs.

#include "fuzz/scratch_file.h"
#include "standin/text_table.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const std::filesystem::path& file = quorant::fuzzing::writeScratch("texts", data, size);
    try {
        const quorant::TextTable table = quorant::TextTable::read(file);
        (void)table.text(L"@Quorant.0");
    } catch (const std::runtime_error& fault) {
        if (std::string_view(fault.what()).rfind(file.string() + ": ", 0) != 0) {
            std::fprintf(stderr, "the fault does not name the file: %s\n", fault.what());
            std::abort();
        }
    }
    return 0;
}
