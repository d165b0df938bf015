#pragma once

#include "platform/qt/quorant_services.h"

#include <memory>

namespace quorant {

class ModuleState;
class ScreenMetrics;
class TriedFiles;
namespace posix {
class PosixFileSystem;
}

// The loaded component: its module state and the platform services behind
// it, one for all QuorantWidgets of the process. The first widget creates
// it and each widget holds it; when the last widget is gone it goes too,
// as the original component is unloaded once no control of it is left.
// A widget created after that starts with a new one.
class ComponentModule {
public:
    // The module that is loaded, or a new one with these services.
    static std::shared_ptr<ComponentModule> acquire(const QuorantServices& services);

    ~ComponentModule();
    ComponentModule(const ComponentModule&) = delete;
    ComponentModule& operator=(const ComponentModule&) = delete;

    ModuleState& state() noexcept;
    const posix::PosixFileSystem& fileSystem() const noexcept;
    // The file system as the control sees it, with its vain searches.
    TriedFiles& triedFiles() noexcept;
    const ScreenMetrics& screen() const noexcept;

private:
    struct Parts;
    explicit ComponentModule(const QuorantServices& services);

    std::unique_ptr<Parts> parts_;
};

} // namespace quorant
