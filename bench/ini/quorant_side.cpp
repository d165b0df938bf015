// Our reader, through the POSIX file system adapter, as the footer set-up
// uses it: OpenIni, the twenty typed reads, CloseIni.
#include "footer_benchmark.h"

#include "host/text.h"
#include "ini/m_service.h"
#include "platform/posix/posix_file_system.h"
#include "testing/harness/loaded_module.h"

#include <array>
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

// The names that the footer set-up asks for, made once.
struct FooterNames {
    std::wstring machine = fromUtf8(MachineSection);
    std::wstring footer = fromUtf8(FooterSection);
    std::array<std::wstring, ButtonCount> entries;

    FooterNames()
    {
        for (int button = 1; button <= ButtonCount; ++button)
            entries[button - 1] = fromUtf8(buttonEntry(button));
    }
};

FooterValues readFooter(LoadedComponent& component, const FooterNames& names, const std::wstring& fileName)
{
    MService ini(component.loaded.state().ini);
    ini.OpenIni(fileName, false, false);
    FooterValues values;
    for (int button = 1; button <= ButtonCount; ++button) {
        const std::wstring& entry = names.entries[button - 1];
        values.used[button - 1] = ini.InputIniBoolean(names.machine, entry, false);
        if (values.used[button - 1])
            values.texts[button - 1] = toUtf8(ini.InputIniString(names.footer, entry, true));
    }
    ini.CloseIni();
    component.log.take(); // the not-found message of the missing entry
    return values;
}

void Quorant(benchmark::State& state, IniShape shape)
{
    LoadedComponent component;
    const FooterNames names;
    std::wstring fileName;
    runFooterBenchmark(state, shape, [&](const std::filesystem::path& file) {
        if (fileName.empty())
            fileName = fromUtf8(file.string());
        return readFooter(component, names, fileName);
    });
}

} // namespace

QUORANT_INI_BENCHMARK(Quorant);

} // namespace quorant::bench
