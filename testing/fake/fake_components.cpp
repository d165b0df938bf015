/*
 * Creates the simulated outside components and answers their calls from one shared world, which is
 * consulted at each call rather than copied. Each call is traced first, together with its outcome,
 * and only then throws or returns, so failed attempts show in the trace too. A process variable
 * written here changes the world itself, so a later read sees it even through another instance.
 * World and log are held by reference and must outlive the factory and whatever it made.
 */
#include "testing/fake/fake_components.h"

#include "host/failure.h"

namespace quorant::fake {

namespace {

// A scripted error number: the platform's own failure when it is one of
// its standard numbers, otherwise an outside object's status code.
Failure scriptedFailure(std::int32_t number)
{
    return standardErrorText(number).empty() ? Failure::automation(number) : Failure::runtime(number);
}

// Runs before the component is constructed, so when the world withholds it the attempt is logged
// as failed and no object comes into being.
void created(TraceLog& log, const char* call, bool available)
{
    log.add({call, {}}, !available);
    if (!available)
        throw Failure::runtime(errors::CannotCreateObject);
}

} // namespace

std::unique_ptr<ErrorReporter> FakeComponentFactory::createErrorReporter()
{
    created(log_, "reporter.create", world_.errorReporterAvailable);
    return std::make_unique<FakeErrorReporter>(world_, log_);
}

std::unique_ptr<ProcessVariables> FakeComponentFactory::createProcessVariables()
{
    created(log_, "pv.create", world_.processVariablesAvailable);
    return std::make_unique<FakeProcessVariables>(world_, log_);
}

std::unique_ptr<PathService> FakeComponentFactory::createPathService()
{
    created(log_, "path.create", world_.pathServiceAvailable);
    return std::make_unique<FakePathService>(world_, log_);
}

FakeErrorReporter::~FakeErrorReporter() { log_.add({"reporter.release", {}}); }

void FakeErrorReporter::errMessage(double number, const std::wstring& description, const std::wstring& source,
                                   const std::wstring& procName, bool firstCall)
{
    const bool fails = world_.errorReporterFails;
    log_.add({"report",
              {{"number", number},
               {"description", traceValue(description)},
               {"source", traceValue(source)},
               {"proc", traceValue(procName)},
               {"first", firstCall}}},
             fails);
    if (fails)
        throw Failure::automation(errors::UnspecifiedAutomationFailure);
}

void FakeErrorReporter::closeMe()
{
    log_.add({"reporter.close", {}}, world_.errorReporterCloseFails);
    if (world_.errorReporterCloseFails)
        throw Failure::automation(errors::UnspecifiedAutomationFailure);
}

void FakeProcessVariables::write(const std::wstring& name, const Variant& value)
{
    const auto found = world_.processVariables.find(name);
    // The end check comes first because an unlisted name has no entry to look into; writing such a
    // name succeeds and adds it.
    const bool fails = found != world_.processVariables.end() && found->second.error;
    log_.add({"pv.write", {{"name", traceValue(name)}, {"value", traceValue(value)}}}, fails);
    if (fails)
        throw scriptedFailure(*found->second.error);
    // Reached only when no error is scripted for the name, so storing an empty error never lifts
    // one. The map compares names exactly, so two spellings in different letter case are two
    // variables.
    world_.processVariables[name] = FakeProcessVariable{value, std::nullopt};
}

Variant FakeProcessVariables::read(const std::wstring& name)
{
    const auto found = world_.processVariables.find(name);
    const bool missing = found == world_.processVariables.end();
    // An unlisted name fails with the unspecified automation failure, a listed one with its own
    // scripted number; missing is tested first so that the end iterator is never dereferenced.
    const bool fails = missing || found->second.error;
    log_.add({"pv.read", {{"name", traceValue(name)}}}, fails);
    if (missing)
        throw Failure::automation(errors::UnspecifiedAutomationFailure);
    if (found->second.error)
        throw scriptedFailure(*found->second.error);
    return found->second.value;
}

std::wstring FakePathService::translatePath(const std::wstring& name)
{
    log_.add({"path.translate", {{"name", traceValue(name)}}}, world_.pathTranslationFails);
    if (world_.pathTranslationFails)
        throw Failure::automation(errors::UnspecifiedAutomationFailure);
    // The lookup ignores letter case, but an unlisted name comes back exactly as the caller spelt
    // it.
    const auto found = world_.pathTranslation.find(name);
    return found == world_.pathTranslation.end() ? name : found->second;
}

} // namespace quorant::fake
