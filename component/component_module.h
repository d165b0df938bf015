#pragma once

#include <quorant/quorant_settings.h>

#include <memory>

namespace quorant {

class ModuleState;
class ScreenMetrics;
namespace posix {
class DriveMap;
class TriedFiles;
} // namespace posix

// The loaded component: its module state and the platform services behind
// it, shared by all QuorantWidgets of one panel. The first widget creates
// it and each widget holds it; when the last widget is gone it goes too,
// as the original component is unloaded once no control of it is left.
//
// The panel's component is known by the settings that are the module's:
// the process variables, the error log, the project folder, the drive map
// and the component's name (two names are two components). A
// widget with other values for these (the next machine, while the widget
// it replaces still waits for its deleteLater) gets a module of its own
// rather than silently the old one's.
class ComponentModule {
public:
    // The loaded module of the panel that these settings (with their
    // defaults in place) name, or a new one.
    static std::shared_ptr<ComponentModule> acquire(const QuorantSettings& settings);

    ~ComponentModule();
    ComponentModule(const ComponentModule&) = delete;
    ComponentModule& operator=(const ComponentModule&) = delete;

    ModuleState& state() noexcept;
    // The file system as the control sees it, with its vain searches.
    posix::TriedFiles& triedFiles() noexcept;
    const ScreenMetrics& screen() const noexcept;
    // The panel's drives, both ways: the control's paths to host files
    // and back.
    const posix::DriveMap& driveMap() const noexcept;

private:
    struct Parts;
    explicit ComponentModule(const QuorantSettings& settings);

    bool serves(const QuorantSettings& settings) const;

    std::unique_ptr<Parts> parts_;
};

} // namespace quorant
