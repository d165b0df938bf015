// Our reader, through the POSIX file system adapter, as the footer set-up
// uses it: OpenIni, the twenty typed reads, CloseIni.
#include "footer_benchmark.h"

#include "host/failure.h"
#include "host/text.h"
#include "ini/m_service.h"
#include "platform/posix/posix_environment.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_module_info.h"
#include "services/module_state.h"

#include <sstream>

namespace quorant::bench {
namespace {

// The not-found message of the missing entry, shown to nobody.
class QuietMessageBox : public MessageBox {
public:
    void show(const std::wstring&, const std::wstring&) override {}
};

// The reader asks for no outside component when it opens without
// translation; none can be created here.
class NoComponents : public ComponentFactory {
public:
    std::unique_ptr<ErrorReporter> createErrorReporter() override { throw unavailable(); }
    std::unique_ptr<ProcessVariables> createProcessVariables() override { throw unavailable(); }
    std::unique_ptr<PathService> createPathService() override { throw unavailable(); }

private:
    static Failure unavailable() { return Failure::runtime(errors::CannotCreateObject); }
};

class DesignScreen : public ScreenMetrics {
public:
    float twipsPerPixelX() const override { return 15; }
    float twipsPerPixelY() const override { return 15; }
};

// The module state lives as long as the loaded component, across shows.
struct LoadedComponent {
    posix::PosixFileSystem files{posix::DriveMap{}};
    posix::PosixEnvironment environment;
    posix::PosixModuleInfo module;
    QuietMessageBox messageBox;
    NoComponents components;
    DesignScreen screen;
    std::ostringstream fallback;
    ModuleState state{{components, environment, files, messageBox, screen, module, fallback}};
};

FooterValues readFooter(LoadedComponent& component, const std::wstring& fileName)
{
    const std::wstring machine = fromUtf8(MachineSection);
    const std::wstring footer = fromUtf8(FooterSection);
    MService ini(component.state);
    ini.OpenIni(fileName, false, false);
    FooterValues values;
    for (int button = 1; button <= ButtonCount; ++button) {
        const std::wstring entry = L"F" + std::to_wstring(button);
        values.used[button - 1] = ini.InputIniBoolean(machine, entry, false);
        if (values.used[button - 1])
            values.texts[button - 1] = toUtf8(ini.InputIniString(footer, entry, true));
    }
    ini.CloseIni();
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
