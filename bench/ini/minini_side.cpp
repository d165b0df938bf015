// minIni: no load step; every lookup opens the file and scans it.
#include "footer_benchmark.h"

#include <minIni.h>

namespace quorant::bench {
namespace {

// Looks up the footer text only for a button whose machine flag is true. F10 is flagged but has no
// Footer entry, so its text is the default passed to ini_gets.
void MinIni(benchmark::State& state, IniShape shape)
{
    const std::string machine(MachineSection);
    const std::string footer(FooterSection);
    // Filled by the untimed first read and then reused, so converting the path is not measured.
    std::string fileName;
    runFooterBenchmark(state, shape, [&](const std::filesystem::path& file) {
        if (fileName.empty())
            fileName = file.string();
        FooterValues values;
        // Lines of the generated files stay under 200 bytes, so a value fits.
        char buffer[256];
        for (int button = 1; button <= ButtonCount; ++button) {
            const std::string entry = buttonEntry(button);
            ini_gets(machine.c_str(), entry.c_str(), "", buffer, sizeof buffer, fileName.c_str());
            values.used[button - 1] = isTrueWord(buffer);
            if (values.used[button - 1]) {
                ini_gets(footer.c_str(), entry.c_str(), "", buffer, sizeof buffer, fileName.c_str());
                values.texts[button - 1] = buffer;
            }
        }
        return values;
    });
}

} // namespace

QUORANT_INI_BENCHMARK(MinIni);

} // namespace quorant::bench
