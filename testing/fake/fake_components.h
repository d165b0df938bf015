#pragma once

#include "host/component_factory.h"
#include "testing/fake/fake_world.h"
#include "testing/fake/trace_log.h"

namespace quorant::fake {

// The outside components of the simulated host. Each traces its creation
// and its calls; a component that the world marks unavailable fails to be
// created with error 429.
class FakeComponentFactory : public ComponentFactory {
public:
    FakeComponentFactory(FakeWorld& world, TraceLog& log) : world_(world), log_(log) {}

    std::unique_ptr<ErrorReporter> createErrorReporter() override;
    std::unique_ptr<ProcessVariables> createProcessVariables() override;
    std::unique_ptr<PathService> createPathService() override;

private:
    FakeWorld& world_;
    TraceLog& log_;
};

// Traces report, reporter.close, and reporter.release when destroyed.
class FakeErrorReporter : public ErrorReporter {
public:
    FakeErrorReporter(const FakeWorld& world, TraceLog& log) : world_(world), log_(log) {}
    ~FakeErrorReporter() override;

    void errMessage(double number, const std::wstring& description, const std::wstring& source,
                    const std::wstring& procName, bool firstCall) override;
    void closeMe() override;

private:
    const FakeWorld& world_;
    TraceLog& log_;
};

// The world's process variables: reading an unlisted name fails; writes
// are stored.
class FakeProcessVariables : public ProcessVariables {
public:
    FakeProcessVariables(FakeWorld& world, TraceLog& log) : world_(world), log_(log) {}

    void write(const std::wstring& name, const Variant& value) override;
    Variant read(const std::wstring& name) override;

private:
    FakeWorld& world_;
    TraceLog& log_;
};

// A name not listed in the world's translations translates to itself.
class FakePathService : public PathService {
public:
    FakePathService(const FakeWorld& world, TraceLog& log) : world_(world), log_(log) {}

    std::wstring translatePath(const std::wstring& name) override;

private:
    const FakeWorld& world_;
    TraceLog& log_;
};

} // namespace quorant::fake
