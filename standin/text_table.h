#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorant {

// The panel's texts when no visualisation text system is there: one JSON
// object, text key to text, such as {"@Quorant.0": "Spare parts
// catalogue", "1105": "Back", "exit": "Exit"}. Text numbers are keys in
// decimal digits.
class TextTable {
public:
    TextTable() = default;
    // Throws std::runtime_error naming the file and the fault.
    static TextTable read(const std::filesystem::path& file);

    std::optional<std::wstring> text(std::wstring_view key) const;

private:
    std::map<std::wstring, std::wstring, std::less<>> texts_;
};

} // namespace quorant
