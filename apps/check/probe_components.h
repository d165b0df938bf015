#pragma once

#include "apps/check/call_journal.h"
#include "host/component_factory.h"
#include "host/design.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/posix/posix_file_system.h"
#include "platform/screen_metrics.h"

#include <quorant/process_variable_store.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quorant::check {

// A report the control made, with the call it followed.
struct ReportMade {
    double number = 0;
    std::wstring description;
    std::wstring source;
    std::wstring procName;
    std::string afterCall;    // "" when no outside call came before it
    std::wstring afterReadOf; // the process variable whose read it followed, if any
};

// The outside components of the panel as the stand-ins give them, each
// call written into the journal; the error reports are kept instead of
// logged.
class ProbeComponents final : public ComponentFactory {
public:
    ProbeComponents(std::shared_ptr<ProcessVariableStore> variables, std::wstring projectDirectory,
                    CallJournal& journal);

    std::unique_ptr<ErrorReporter> createErrorReporter() override;
    std::unique_ptr<ProcessVariables> createProcessVariables() override;
    std::unique_ptr<PathService> createPathService() override;

    const std::vector<ReportMade>& reports() const noexcept { return reports_; }
    // Every process variable the control read.
    const std::set<std::wstring>& variablesRead() const noexcept { return variablesRead_; }

private:
    std::shared_ptr<ProcessVariableStore> variables_;
    std::wstring projectDirectory_;
    CallJournal& journal_;
    std::vector<ReportMade> reports_;
    std::set<std::wstring> variablesRead_;
};

// The host file system, each search and open written into the journal.
class ProbeFileSystem final : public FileSystem {
public:
    ProbeFileSystem(posix::DriveMap drives, CallJournal& journal) : files_(std::move(drives)), journal_(journal) {}

    bool isOrdinaryFile(const std::wstring& path) override;
    std::unique_ptr<InputFile> openForReading(const std::wstring& path) override;

    const posix::PosixFileSystem& files() const noexcept { return files_; }

private:
    posix::PosixFileSystem files_;
    CallJournal& journal_;
};

// The message boxes the panel would show, kept in order.
class ProbeMessageBox final : public MessageBox {
public:
    void show(const std::wstring& text, const std::wstring&) override { shown_.push_back(text); }
    const std::vector<std::wstring>& shown() const noexcept { return shown_; }

private:
    std::vector<std::wstring> shown_;
};

// A screen of 96 dots per inch.
class ProbeScreen final : public ScreenMetrics {
public:
    float twipsPerPixelX() const override { return design::TwipsPerPixel; }
    float twipsPerPixelY() const override { return design::TwipsPerPixel; }
};

} // namespace quorant::check
