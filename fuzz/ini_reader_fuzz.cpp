// Feeds arbitrary bytes to the INI reader as the machine file, with
// arbitrary section and entry names, and checks every answer against a
// plain model of the reader's rules: split the bytes into lines, decode
// each line, upper-case whole lines and compare.
//
// Input: one byte choosing the read size (low three bits) and the locale
// (high bit set: "C", else "C.UTF-8"), the section name, a NUL, the entry
// name, a NUL, then the file. Names are UTF-8.

#include "host/failure.h"
#include "host/text.h"
#include "ini/ini_state.h"
#include "ini/m_service.h"
#include "testing/harness/loaded_module.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace quorant {
namespace {

void check(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "INI reader disagrees with the model: %s\n", what);
        std::abort();
    }
}

// --- The model -------------------------------------------------------------

std::vector<std::string_view> modelLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            lines.push_back(bytes.substr(begin, i - begin));
            i += bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n' ? 2 : 1;
            begin = i;
        } else {
            ++i;
        }
    }
    if (begin < bytes.size())
        lines.push_back(bytes.substr(begin));
    return lines;
}

// Every character through mbrtowc; an undecodable byte is its Latin-1 character.
std::wstring modelDecode(std::string_view bytes)
{
    std::wstring text;
    std::size_t i = 0;
    while (i < bytes.size()) {
        std::mbstate_t state{};
        wchar_t c = 0;
        const std::size_t used = std::mbrtowc(&c, bytes.data() + i, bytes.size() - i, &state);
        if (used == 0) {
            text += L'\0';
            ++i;
        } else if (used > bytes.size() - i) {
            text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
            ++i;
        } else {
            text += c;
            i += used;
        }
    }
    return text;
}

std::optional<std::wstring> modelLookup(const std::vector<std::wstring>& lines, const std::wstring& section,
                                        const std::wstring& entry)
{
    const std::wstring header = L"[" + upperCase(section) + L"]";
    std::size_t line = 0;
    while (line < lines.size() && upperCase(lines[line]) != header)
        ++line;
    if (line == lines.size())
        return std::nullopt;
    const std::wstring key = upperCase(entry) + L"=";
    for (++line; line < lines.size() && !(lines[line].size() > 0 && lines[line][0] == L'['); ++line)
        if (lines[line].size() >= key.size() && upperCase(lines[line].substr(0, key.size())) == key)
            return lines[line].substr(key.size());
    return std::nullopt;
}

// --- The reader's surroundings ---------------------------------------------

// The reader in the simulator's fakes; the file arrives in chunks of the
// chosen size. No error-report component: a report goes to the fallback.
struct FuzzHost {
    FuzzHost(std::string_view content, std::size_t chunk)
    {
        world.files[FileName].content = std::string(content);
        world.readChunkSize = chunk;
        world.errorReporterAvailable = false;
    }

    std::size_t messagesShown() const { return log.count("messagebox"); }

    static constexpr const wchar_t* FileName = L"fuzz.ini";
    fake::FakeWorld world;
    fake::TraceLog log;
    std::ostringstream fallback;
    harness::LoadedModule loaded{world, log, fallback};
    MServiceState& state = loaded.state().ini;
    MService reader{state};

    std::optional<std::wstring> lookup(const std::wstring& section, const std::wstring& entry)
    {
        const std::size_t before = messagesShown();
        std::wstring value = reader.FindeIniEintrag(section, entry, true);
        if (messagesShown() != before) {
            check(value.empty(), "a missing entry gives the empty string");
            check(!reader.InputIniBoolean(section, entry, false), "a missing entry is false");
            return std::nullopt;
        }
        // The boolean read decides on the value's bytes without decoding
        // them into a string; the model upper-cases the decoded value.
        check(reader.InputIniBoolean(section, entry, false) == (upperCase(value) == L"TRUE"), "boolean of the value");
        return value;
    }
};

std::string_view takeUntilNul(std::string_view& input)
{
    const std::size_t nul = input.find('\0');
    const std::string_view taken = input.substr(0, nul);
    input.remove_prefix(nul == std::string_view::npos ? input.size() : nul + 1);
    return taken;
}

void fuzzOne(std::string_view input)
{
    constexpr std::array<std::size_t, 8> chunks = {1, 2, 3, 7, 64, 4096, 65536, 1 << 20};
    const auto settings = input.empty() ? 0U : static_cast<unsigned char>(input[0]);
    input.remove_prefix(input.empty() ? 0 : 1);
    std::setlocale(LC_ALL, settings & 0x80 ? "C" : "C.UTF-8");
    const std::wstring section = fromUtf8(takeUntilNul(input));
    const std::wstring entry = fromUtf8(takeUntilNul(input));
    FuzzHost host(input, chunks[settings % chunks.size()]);

    const std::vector<std::string_view> byteLines = modelLines(input);
    bool opened = false;
    try {
        opened = host.reader.OpenIni(FuzzHost::FileName, false, false);
    } catch (const Failure& failure) {
        check(byteLines.size() > IniState::Capacity, "only a file of more than 5000 lines fails");
        check(failure.number() == errors::SubscriptOutOfRange, "too many lines fail with error 9");
    }
    check(host.loaded.module.fileSystem.openFiles() == 0, "the file is released");
    if (byteLines.size() > IniState::Capacity) {
        check(!host.state.lines.IniOpen && host.state.lines.IniLineCount == 0, "a failed read leaves no lines, closed");
        check(!host.lookup(section, entry), "nothing is found after a failed read");
        return;
    }
    check(opened && host.state.lines.IniOpen, "the file is read and the reader open");
    check(host.state.lines.IniLineCount == static_cast<std::int16_t>(byteLines.size()), "line count");

    std::vector<std::wstring> lines;
    for (std::string_view line : byteLines)
        lines.push_back(modelDecode(line));
    check(host.lookup(section, entry) == modelLookup(lines, section, entry), "lookup of the given names");

    // Names taken from the file itself, so that lookups also hit: every
    // header with the name before "=" on the line after it.
    int derived = 0;
    for (std::size_t i = 0; i < lines.size() && derived < 16; ++i) {
        const std::wstring& line = lines[i];
        if (line.size() < 2 || line.front() != L'[' || line.back() != L']')
            continue;
        const std::wstring name = line.substr(1, line.size() - 2);
        const std::wstring next = i + 1 < lines.size() ? lines[i + 1] : L"";
        const std::wstring key = next.substr(0, std::min(next.find(L'='), next.size()));
        for (const std::wstring& asked : {name, upperCase(name)}) {
            check(host.lookup(asked, key) == modelLookup(lines, asked, key), "lookup of names from the file");
            check(host.lookup(asked, entry) == modelLookup(lines, asked, entry), "lookup of a file's section");
        }
        ++derived;
    }

    // A second open is refused and hides every line until the next open.
    check(!host.reader.OpenIni(FuzzHost::FileName, false, false), "a second open is refused");
    check(host.state.lines.IniLineCount == 0 && !host.lookup(section, entry), "a refused open hides the lines");
}

} // namespace
} // namespace quorant

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    quorant::fuzzOne(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
