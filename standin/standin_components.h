#pragma once

#include "host/component_factory.h"

#include <quorant/process_variable_store.h>

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

namespace quorant {

// What the stand-ins for the outside components work with.
struct StandInSettings {
    std::shared_ptr<ProcessVariableStore> processVariables; // never null
    std::filesystem::path errorLogFile;
    std::wstring projectDirectory;
};

// Creates the stand-ins: the process-variable store's access object, the
// error log and the project-folder path translation.
class StandInComponents final : public ComponentFactory {
public:
    StandInComponents(StandInSettings settings, std::ostream& console);

    std::unique_ptr<ErrorReporter> createErrorReporter() override;
    std::unique_ptr<ProcessVariables> createProcessVariables() override;
    std::unique_ptr<PathService> createPathService() override;

private:
    StandInSettings settings_;
    std::ostream& console_;
};

} // namespace quorant
