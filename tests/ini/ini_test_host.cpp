#include "ini_test_host.h"

#include "host/failure.h"

#include <algorithm>

namespace quorant::ini_test {

namespace {

class MemoryFile : public InputFile {
public:
    MemoryFile(const std::string& content, const MemoryFileSystem& owner, int& openFiles)
        : content_(content), owner_(owner), openFiles_(openFiles)
    {
        ++openFiles_;
    }
    ~MemoryFile() override { --openFiles_; }

    std::size_t read(std::span<char> buffer) override
    {
        const std::size_t count = std::min({buffer.size(), owner_.chunkSize, content_.size() - position_});
        if (owner_.failAfter && position_ + count > *owner_.failAfter)
            throw Failure(57, L"Device I/O error", L"Quorant");
        std::copy_n(content_.begin() + static_cast<std::ptrdiff_t>(position_), count, buffer.begin());
        position_ += count;
        return count;
    }

private:
    std::string content_;
    const MemoryFileSystem& owner_;
    int& openFiles_;
    std::size_t position_ = 0;
};

class RecordingReporter : public ErrorReporter {
public:
    explicit RecordingReporter(std::vector<Report>& reports) : reports_(reports) {}

    void errMessage(double number, const std::wstring&, const std::wstring&, const std::wstring& procName,
                    bool) override
    {
        reports_.push_back({static_cast<std::int32_t>(number), procName});
    }
    void closeMe() override {}

private:
    std::vector<Report>& reports_;
};

class PrefixPathService : public PathService {
public:
    explicit PrefixPathService(TestComponents& components) : components_(components) {}

    std::wstring translatePath(const std::wstring& name) override
    {
        components_.translated.push_back(name);
        if (components_.translationFails)
            throw Failure::automation(errors::UnspecifiedAutomationFailure);
        return L"/srv/" + name;
    }

private:
    TestComponents& components_;
};

} // namespace

std::unique_ptr<InputFile> MemoryFileSystem::openForReading(const std::wstring& path)
{
    opened.push_back(path);
    const auto file = files.find(path);
    if (file == files.end())
        return nullptr;
    return std::make_unique<MemoryFile>(file->second, *this, openFiles);
}

void RecordingMessageBox::show(const std::wstring& text, const std::wstring& title)
{
    shown.push_back({text, title});
    if (fails)
        throw Failure::runtime(errors::InvalidProcedureCall);
}

std::unique_ptr<ErrorReporter> TestComponents::createErrorReporter()
{
    return std::make_unique<RecordingReporter>(reports);
}

std::unique_ptr<ProcessVariables> TestComponents::createProcessVariables()
{
    throw Failure::runtime(errors::CannotCreateObject);
}

std::unique_ptr<PathService> TestComponents::createPathService()
{
    if (!pathServiceAvailable)
        throw Failure::runtime(errors::CannotCreateObject);
    ++pathServicesCreated;
    return std::make_unique<PrefixPathService>(*this);
}

} // namespace quorant::ini_test
