#pragma once

#include "host/component_factory.h"
#include "ini/m_service.h"
#include "platform/environment.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/module_info.h"
#include "platform/screen_metrics.h"
#include "services/module_state.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace quorant::ini_test {

// Files held in memory and handed out in small chunks, so that lines and
// CR LF pairs straddle the reads. Counts the files that are open.
class MemoryFileSystem : public FileSystem {
public:
    std::map<std::wstring, std::string> files;
    std::size_t chunkSize = 5;
    // A read that would go past this many bytes fails with error 57.
    std::optional<std::size_t> failAfter;
    std::vector<std::wstring> opened;
    int openFiles = 0;

    bool isOrdinaryFile(const std::wstring& path) override { return files.count(path) != 0; }
    std::unique_ptr<InputFile> openForReading(const std::wstring& path) override;
};

struct ShownMessage {
    std::wstring text;
    std::wstring title;
    bool operator==(const ShownMessage&) const = default;
};

class RecordingMessageBox : public MessageBox {
public:
    std::vector<ShownMessage> shown;
    bool fails = false;

    void show(const std::wstring& text, const std::wstring& title) override;
};

struct Report {
    std::int32_t number;
    std::wstring procName;
    bool operator==(const Report&) const = default;
};

// Path translation puts "/srv/" before the name; the error reporter records
// what it is handed.
class TestComponents : public ComponentFactory {
public:
    std::vector<Report> reports;
    bool pathServiceAvailable = true;
    bool translationFails = false;
    int pathServicesCreated = 0;
    std::vector<std::wstring> translated;

    std::unique_ptr<ErrorReporter> createErrorReporter() override;
    std::unique_ptr<ProcessVariables> createProcessVariables() override;
    std::unique_ptr<PathService> createPathService() override;
};

// What the reader needs around it: the module state over the doubles above.
// The environment, screen and module are never asked by the reader.
struct IniTestHost : Environment, ScreenMetrics, ModuleInfo {
    MemoryFileSystem fileSystem;
    RecordingMessageBox messageBox;
    TestComponents components;
    std::ostringstream reportFallback;
    ModuleState state{{components, *this, fileSystem, messageBox, *this, *this, reportFallback}};
    MService reader{state};

    std::size_t getVariable(std::wstring_view, std::span<wchar_t>) override { return 0; }
    float twipsPerPixelX() const override { return 15; }
    float twipsPerPixelY() const override { return 15; }
    std::wstring moduleFileName() const override { return L"Quorant.ocx"; }
};

} // namespace quorant::ini_test
