#pragma once

#include "host/variant.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorant::fake {

// Orders names as the original platform compares paths: letter case ignored.
struct IgnoringCase {
    bool operator()(std::wstring_view a, std::wstring_view b) const;
};
bool containsIgnoringCase(const std::vector<std::wstring>& names, std::wstring_view name);

struct FakeFile {
    std::string content; // bytes, UTF-8 text
    bool hidden = false;
    bool unreadable = false;
    // Not a scenario key: a read that would go past this many bytes fails
    // with error 57, as a device failing part-way.
    std::optional<std::size_t> readFailsAfter{};
};

// A process variable: its value, or the error number with which every read
// and write of it fails.
struct FakeProcessVariable {
    Variant value;
    std::optional<std::int32_t> error;
};

struct BrowserScript {
    // Each read takes the next value; the last one repeats.
    std::vector<bool> busy{false};
    std::vector<std::wstring> locationName{L""};
    // Members that fail whenever they are called (Navigate, Busy, ...).
    std::vector<std::wstring> refuse;
    // Count the replacements of each list, so that every browser reads a
    // new list from its beginning.
    std::uint64_t busyRevision = 0;
    std::uint64_t locationNameRevision = 0;
};

struct HeadingScript {
    double fontSize = 26.25;
    std::int16_t alignment = 0;
    bool hasFont = true;
};

// The simulated world that the fakes consult at every call; it may change
// between two calls.
struct FakeWorld {
    static constexpr const wchar_t* DefaultModuleFile = L"C:\\Program Files\\Quorant\\Quorant.ocx";

    std::map<std::wstring, std::wstring, IgnoringCase> environment;
    std::map<std::wstring, FakeProcessVariable> processVariables;
    bool processVariablesAvailable = true;
    std::map<std::wstring, FakeFile, IgnoringCase> files;
    std::vector<std::wstring> directories;
    std::vector<std::wstring> searchFails;
    std::map<std::wstring, std::wstring, IgnoringCase> pathTranslation;
    bool pathServiceAvailable = true;
    bool pathTranslationFails = false;
    std::wstring moduleFile = DefaultModuleFile;
    bool moduleFileFails = false;
    float twipsPerPixelX = 15;
    float twipsPerPixelY = 15;
    bool errorReporterAvailable = true;
    bool errorReporterFails = false;
    // Not scenario keys, for unit tests only: "CloseMe" fails; the message
    // box fails (error 5); files are handed out at most this many bytes a
    // read (0: as much as is asked for), so lines straddle the reads.
    bool errorReporterCloseFails = false;
    bool messageBoxFails = false;
    std::size_t readChunkSize = 0;
    BrowserScript browser;
    // Child name -> property and member names whose get or put fails.
    std::map<std::wstring, std::vector<std::wstring>> childFailures;
    HeadingScript heading;

    bool childFails(std::wstring_view child, std::wstring_view member) const;
};

} // namespace quorant::fake
