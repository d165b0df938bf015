#include "ini/m_service.h"

#include "host/text.h"
#include "host/trap.h"
#include "ini/code_page.h"
#include "ini/ini_file_reader.h"
#include "ini/ini_search.h"
#include "ini/m_service_state.h"

#include <memory>
#include <optional>

namespace quorant {

namespace {

using namespace std::string_view_literals;

const std::wstring& messageTitle()
{
    static const std::wstring title = MService::MessageTitle;
    return title;
}

} // namespace

bool MService::OpenIni(const std::wstring& IniPath, bool UseHostPath, bool ShowNotFound)
{
    Trap trap(state_.errors, L"OpenIni");
    IniState& ini = state_.lines;
    ini.IniLineCount = 0;
    // A failed translation keeps the previous name.
    if (UseHostPath)
        trap.step([&] { ini.IniFileName = state_.pathService().translatePath(IniPath); });
    else
        trap.step([&] { ini.IniFileName = IniPath; });
    // Refused: the reader stays open, and with no lines visible every lookup
    // misses until CloseIni and a new OpenIni.
    if (ini.IniOpen)
        return false;

    // Nothing below is trapped. A failed open is handled here; a read that
    // fails part-way reaches the caller, with the file released by the
    // unique_ptr, no lines visible and the reader still closed.
    std::unique_ptr<InputFile> file = state_.fileSystem.openForReading(ini.IniFileName);
    if (!file) {
        if (ShowNotFound)
            state_.messageBox.show(fileNotFoundText(ini.IniFileName), messageTitle());
        ini.IniOpen = true;
        return false;
    }
    const std::int16_t lineCount = readIniLines(*file, ini);
    ini.IniLineCount = lineCount;
    ini.IniOpen = true;
    return true;
}

template <typename Take>
void MService::findValue(const std::wstring& Section, const std::wstring& Entry, bool ShowNotFound, Take take)
{
    Trap trap(state_.errors, L"FindeIniEintrag");
    bool found = false;
    trap.step([&] {
        if (const std::optional<std::string_view> bytes = findIniValue(state_.lines, Section, Entry)) {
            take(*bytes);
            found = true;
        }
    });
    if (found || !ShowNotFound)
        return;
    trap.step(
        [&] { state_.messageBox.show(entryNotFoundText(Section, Entry, state_.lines.IniFileName), messageTitle()); });
}

std::wstring MService::fileNotFoundText(std::wstring_view file)
{
    return L"File '" + std::wstring(file) + L"' not found";
}

std::wstring MService::entryNotFoundText(std::wstring_view section, std::wstring_view entry, std::wstring_view file)
{
    std::wstring text;
    const std::wstring_view parts[] = {L"Section ["sv,   section, L"] or Entry '"sv, entry,
                                       L"' in file '"sv, file,    L"' not found"sv};
    std::size_t length = 0;
    for (const std::wstring_view part : parts)
        length += part.size();
    text.reserve(length);
    for (const std::wstring_view part : parts)
        text += part;
    return text;
}

std::wstring MService::FindeIniEintrag(const std::wstring& Section, const std::wstring& Entry, bool ShowNotFound)
{
    std::wstring value;
    findValue(Section, Entry, ShowNotFound, [&](std::string_view bytes) { value = decodeCodePage(bytes); });
    return value;
}

// CloseIni and the two typed reads need no trapping of their own: the lookup
// traps its failures under its own name, and nothing else here can fail.

void MService::CloseIni() { state_.lines.IniOpen = false; }

std::wstring MService::InputIniString(const std::wstring& Section, const std::wstring& Entry, bool ShowNotFound)
{
    return FindeIniEintrag(Section, Entry, ShowNotFound);
}

bool MService::InputIniBoolean(const std::wstring& Section, const std::wstring& Entry, bool ShowNotFound)
{
    // Decided on the value's bytes, without making a string of it.
    bool isTrue = false;
    findValue(Section, Entry, ShowNotFound, [&](std::string_view bytes) { isTrue = isTrueWord(state_.lines, bytes); });
    return isTrue;
}

} // namespace quorant
