#include "ini/m_service.h"

#include "host/text.h"
#include "host/trap.h"
#include "ini/ini_file_reader.h"
#include "ini/ini_search.h"
#include "ini/m_service_state.h"

#include <memory>
#include <optional>

namespace quorant {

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
            state_.messageBox.show(L"File '" + ini.IniFileName + L"' not found", MessageTitle);
        ini.IniOpen = true;
        return false;
    }
    const std::int16_t lineCount = readIniLines(*file, ini);
    ini.IniLineCount = lineCount;
    ini.IniOpen = true;
    return true;
}

std::wstring MService::FindeIniEintrag(const std::wstring& Section, const std::wstring& Entry, bool ShowNotFound)
{
    Trap trap(state_.errors, L"FindeIniEintrag");
    std::optional<std::wstring> value;
    trap.step([&] { value = findIniValue(state_.lines, Section, Entry); });
    if (value)
        return std::move(*value);
    if (ShowNotFound)
        trap.step([&] {
            state_.messageBox.show(L"Section [" + Section + L"] or Entry '" + Entry + L"' in file '" +
                                       state_.lines.IniFileName + L"' not found",
                                   MessageTitle);
        });
    return {};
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
    return equalsIgnoringCase(FindeIniEintrag(Section, Entry, ShowNotFound), L"TRUE");
}

} // namespace quorant
