#pragma once

#include "ini_test_host.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorant::ini_test {

// A reader over one file, "machine.ini", opened without path translation.
class IniReaderTest : public ::testing::Test {
protected:
    static constexpr const wchar_t* FileName = L"machine.ini";

    bool load(const std::string& content)
    {
        host.setFile(FileName, content);
        return reader.OpenIni(FileName, false, false);
    }

    // The entry's value, or nullopt when the reader reports it not found
    // (told apart from an empty value by the not-found message).
    std::optional<std::wstring> lookup(const std::wstring& section, const std::wstring& entry)
    {
        const std::size_t shownBefore = host.count("messagebox");
        std::wstring value = reader.FindeIniEintrag(section, entry, true);
        if (host.count("messagebox") != shownBefore)
            return std::nullopt;
        return value;
    }

    IniTestHost host;
    MService& reader = host.reader;
};

} // namespace quorant::ini_test
