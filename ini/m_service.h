#pragma once

#include <string>
#include <string_view>

namespace quorant {

class MServiceState;

// The reader of the machine INI file (module MService). It loads the whole
// file into its module state's line table at OpenIni and answers every
// lookup from that table; its state is shared by all control instances.
class MService {
public:
    static constexpr const wchar_t* MessageTitle = L"Quorant";
    // The texts of the reader's two message boxes.
    static std::wstring fileNotFoundText(std::wstring_view file);
    static std::wstring entryNotFoundText(std::wstring_view section, std::wstring_view entry, std::wstring_view file);

    explicit MService(MServiceState& state) : state_(state) {}

    // Loads the file (translated through the path-translation component
    // when UseHostPath). False when it cannot be opened or the reader is
    // open already. A read that fails part-way throws to the caller, with
    // the file released and the reader left closed.
    bool OpenIni(const std::wstring& IniPath, bool UseHostPath, bool ShowNotFound);
    // The entry's value exactly as written, or "" when not found.
    std::wstring FindeIniEintrag(const std::wstring& Section, const std::wstring& Entry, bool ShowNotFound);
    void CloseIni();

    std::wstring InputIniString(const std::wstring& Section, const std::wstring& Entry, bool ShowNotFound);
    // True only for the word TRUE in any letter case.
    bool InputIniBoolean(const std::wstring& Section, const std::wstring& Entry, bool ShowNotFound);

private:
    // The lookup of FindeIniEintrag, trapped under its name, with its
    // not-found message: take gets the value's bytes when it is found.
    template <typename Take>
    void findValue(const std::wstring& Section, const std::wstring& Entry, bool ShowNotFound, Take take);

    MServiceState& state_;
};

} // namespace quorant
