#pragma once

#include "ini/m_service.h"
#include "testing/harness/loaded_module.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace quorant::ini_test {

struct ShownMessage {
    std::wstring text;
    std::wstring title;
    bool operator==(const ShownMessage&) const = default;
};

struct Report {
    std::int32_t number;
    std::wstring procName;
    bool operator==(const Report&) const = default;
};

// The reader in the simulator's fakes, and what they saw, read back from
// the trace.
struct IniTestHost {
    IniTestHost()
    {
        world.readChunkSize = 5; // lines and CR LF pairs straddle the reads
        // The path service puts /srv/ before the names the tests translate.
        for (const wchar_t* name : {L"Quorant\\Quorant.ini", L"Other\\Other.ini"})
            world.pathTranslation[name] = L"/srv/" + std::wstring(name);
    }

    void setFile(const std::wstring& name, const std::string& content) { world.files[name] = {content}; }

    std::vector<ShownMessage> messages() const;
    std::vector<Report> reports() const;
    // Calls of that name, and those of them that did not fail.
    std::size_t count(const std::string& call) const;
    std::size_t succeeded(const std::string& call) const;
    std::vector<std::wstring> translated() const;
    int openFiles() const noexcept { return loaded.module.fileSystem.openFiles(); }
    // What was traced so far is left behind.
    void forgetCalls() { log.take(); }

    fake::FakeWorld world;
    fake::TraceLog log;
    std::ostringstream reportFallback;
    harness::LoadedModule loaded{world, log, reportFallback};
    MServiceState& state = loaded.state().ini;
    MService reader{state};
};

} // namespace quorant::ini_test
