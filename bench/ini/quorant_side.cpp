// Our reader, through the POSIX file system adapter, as the footer set-up
// uses it: OpenIni, the twenty typed reads, CloseIni.
#include "footer_benchmark.h"

#include "host/text.h"
#include "ini/m_service.h"
#include "platform/posix/posix_file_system.h"
#include "testing/harness/loaded_module.h"

#include <sstream>

namespace quorant::bench {
namespace {

// The reader's state lives as long as the loaded component, across shows.
// Only the file system is real; the rest are the simulator's fakes.
struct LoadedComponent {
    fake::FakeWorld world;
    fake::TraceLog log;
    posix::PosixFileSystem files{posix::DriveMap{}};
    std::ostringstream fallback;
    harness::LoadedModule loaded{world, log, fallback, &files};
};

FooterValues readFooter(LoadedComponent& component, const std::wstring& fileName)
{
    const std::wstring machine = fromUtf8(MachineSection);
    const std::wstring footer = fromUtf8(FooterSection);
    MService ini(component.loaded.state().ini);
    ini.OpenIni(fileName, false, false);
    FooterValues values;
    for (int button = 1; button <= ButtonCount; ++button) {
        const std::wstring entry = L"F" + std::to_wstring(button);
        values.used[button - 1] = ini.InputIniBoolean(machine, entry, false);
        if (values.used[button - 1])
            values.texts[button - 1] = toUtf8(ini.InputIniString(footer, entry, true));
    }
    ini.CloseIni();
    component.log.take(); // the not-found message of the missing entry
    return values;
}

void Quorant(benchmark::State& state)
{
    LoadedComponent component;
    std::wstring fileName;
    runFooterBenchmark(state, [&](const std::filesystem::path& file) {
        if (fileName.empty())
            fileName = fromUtf8(file.string());
        return readFooter(component, fileName);
    });
}

} // namespace

QUORANT_INI_BENCHMARK(Quorant);

} // namespace quorant::bench
