#pragma once

#include "host/error_reporter.h"
#include "host/path_service.h"
#include "host/process_variables.h"

#include <memory>

namespace quorant {

// Creates the outside components on first use. A component that cannot be
// created throws Failure 429 ("ActiveX component can't create object").
class ComponentFactory {
public:
    virtual ~ComponentFactory() = default;

    virtual std::unique_ptr<ErrorReporter> createErrorReporter() = 0;
    virtual std::unique_ptr<ProcessVariables> createProcessVariables() = 0;
    virtual std::unique_ptr<PathService> createPathService() = 0;
};

} // namespace quorant
