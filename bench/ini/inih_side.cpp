// inih: one pass over the file, a handler that keeps the footer's values.
#include "footer_benchmark.h"

#include <ini.h>

#include <charconv>
#include <cstring>

namespace quorant::bench {
namespace {

struct Collector {
    FooterValues values;
    std::array<bool, ButtonCount> machineSeen{};
    std::array<bool, ButtonCount> footerSeen{};
};

// Button number of an entry named F1 to F10, else 0.
int buttonOf(const char* name)
{
    if (name[0] != 'F')
        return 0;
    const char* const end = name + std::strlen(name);
    int button = 0;
    const auto [rest, error] = std::from_chars(name + 1, end, button);
    return error == std::errc{} && rest == end && button >= 1 && button <= ButtonCount ? button : 0;
}

// The first value of each entry counts, as in our reader.
int keepFooterValue(void* user, const char* section, const char* name, const char* value)
{
    Collector& collector = *static_cast<Collector*>(user);
    const int button = buttonOf(name);
    if (button == 0)
        return 1;
    const auto index = static_cast<std::size_t>(button - 1);
    if (section == MachineSection && !collector.machineSeen[index]) {
        collector.machineSeen[index] = true;
        collector.values.used[index] = isTrueWord(value);
    } else if (section == FooterSection && !collector.footerSeen[index]) {
        collector.footerSeen[index] = true;
        collector.values.texts[index] = value;
    }
    return 1;
}

void Inih(benchmark::State& state, IniShape shape)
{
    std::string fileName;
    runFooterBenchmark(state, shape, [&](const std::filesystem::path& file) {
        if (fileName.empty())
            fileName = file.string();
        Collector collector;
        ini_parse(fileName.c_str(), keepFooterValue, &collector);
        return collector.values;
    });
}

} // namespace

QUORANT_INI_BENCHMARK(Inih);

} // namespace quorant::bench
