/*
 * Puts a recording layer between the control and the services it uses. Each wrapper hands the call
 * to the underlying store, path service or file system and notes it with its outcome in one shared
 * journal, which the error reporter then asks for the call a report followed. Reports and the
 * names of variables read collect in the ProbeComponents object itself, through references given
 * to the objects it creates, so it must outlive them, as must the journal.
 */
#include "apps/check/probe_components.h"

#include "host/failure.h"
#include "host/text.h"
#include "standin/project_path_service.h"

namespace quorant::check {

namespace {

std::string failureText(const Failure& failure) { return "failed with " + std::to_string(failure.number()); }

// Keeps an empty text apart from the empty value, which would otherwise look alike in the journal.
std::string valueText(const Variant& value)
{
    switch (value.type()) {
    case Variant::Type::Empty: return "the empty value";
    case Variant::Type::Null: return "null";
    case Variant::Type::String: return "the text " + inQuotes(value.get<std::wstring>());
    default: return "the value " + toUtf8(value.toString());
    }
}

class ProbeReporter final : public ErrorReporter {
public:
    ProbeReporter(std::vector<ReportMade>& reports, CallJournal& journal) : reports_(reports), journal_(journal) {}

    void errMessage(double number, const std::wstring& description, const std::wstring& source,
                    const std::wstring& procName, bool) override
    {
        // The journal is asked at the moment of the report; later calls would replace the one that
        // led to it.
        const std::wstring afterReadOf = journal_.variableRead();
        reports_.push_back(ReportMade{number, description, source, procName, journal_.takeLatest(), afterReadOf});
    }
    void closeMe() override {}

private:
    std::vector<ReportMade>& reports_;
    CallJournal& journal_;
};

class ProbeVariables final : public ProcessVariables {
public:
    ProbeVariables(std::shared_ptr<ProcessVariableStore> store, CallJournal& journal, std::set<std::wstring>& read)
        : store_(std::move(store)), journal_(journal), read_(read)
    {
    }

    // The store is called before the entry is made, so that the entry can tell success from
    // failure. A Failure is noted and thrown on, and the control meets it as it would without the
    // wrapper.
    void write(const std::wstring& name, const Variant& value) override
    {
        const std::string call = "write of the process variable " + inQuotes(name);
        try {
            store_->write(name, value);
            journal_.add(call);
        } catch (const Failure& failure) {
            journal_.add(call + " " + failureText(failure));
            throw;
        }
    }

    Variant read(const std::wstring& name) override
    {
        const std::string call = "read of the process variable " + inQuotes(name);
        // Entered before the read, so a variable whose read fails counts as read too; the set
        // keeps a repeated name once.
        read_.insert(name);
        try {
            Variant value = store_->read(name);
            // Only a successful read is entered with its name through addRead; a failed one is an
            // ordinary entry.
            journal_.addRead(call + " gave " + valueText(value), name);
            return value;
        } catch (const Failure& failure) {
            journal_.add(call + " " + failureText(failure));
            throw;
        }
    }

private:
    std::shared_ptr<ProcessVariableStore> store_;
    CallJournal& journal_;
    std::set<std::wstring>& read_;
};

class ProbePathService final : public PathService {
public:
    ProbePathService(std::wstring projectDirectory, CallJournal& journal)
        : service_(std::move(projectDirectory)), journal_(journal)
    {
    }

    std::wstring translatePath(const std::wstring& name) override
    {
        std::wstring translated = service_.translatePath(name);
        journal_.add("path translation of " + inQuotes(name) + " gave " + inQuotes(translated));
        return translated;
    }

private:
    ProjectPathService service_;
    CallJournal& journal_;
};

} // namespace

ProbeComponents::ProbeComponents(std::shared_ptr<ProcessVariableStore> variables, std::wstring projectDirectory,
                                 CallJournal& journal)
    : variables_(std::move(variables)), projectDirectory_(std::move(projectDirectory)), journal_(journal)
{
}

std::unique_ptr<ErrorReporter> ProbeComponents::createErrorReporter()
{
    return std::make_unique<ProbeReporter>(reports_, journal_);
}

std::unique_ptr<ProcessVariables> ProbeComponents::createProcessVariables()
{
    return std::make_unique<ProbeVariables>(variables_, journal_, variablesRead_);
}

std::unique_ptr<PathService> ProbeComponents::createPathService()
{
    // The directory is copied, so the factory can create more than one service.
    return std::make_unique<ProbePathService>(projectDirectory_, journal_);
}

bool ProbeFileSystem::isOrdinaryFile(const std::wstring& path)
{
    const std::string call = "existence test of " + inQuotes(path);
    try {
        const bool exists = files_.isOrdinaryFile(path);
        journal_.add(call + (exists ? " found it" : " found nothing"));
        return exists;
    } catch (const Failure& failure) {
        journal_.add(call + " " + failureText(failure));
        throw;
    }
}

std::unique_ptr<InputFile> ProbeFileSystem::openForReading(const std::wstring& path)
{
    std::unique_ptr<InputFile> file = files_.openForReading(path);
    // A null file is noted as failed and handed on to the caller.
    journal_.add("open of " + inQuotes(path) + (file ? "" : " failed"));
    return file;
}

} // namespace quorant::check
