/*
 * Loads the panel's texts from a JSON file into a map of wide strings and looks them up by exact
 * key; a single entry that is not a string rejects the whole file.
 */
#include "standin/text_table.h"

#include "host/text.h"
#include "standin/json_checks.h"
#include "standin/json_file.h"

#include <stdexcept>

namespace quorant {

TextTable TextTable::read(const std::filesystem::path& file)
{
    const nlohmann::json document = readJsonFile(file);
    if (!document.is_object())
        throw std::runtime_error(file.string() + ": $: a text table is one JSON object");
    TextTable table;
    for (const auto& [key, text] : document.items()) {
        if (!text.is_string())
            throw std::runtime_error(file.string() + ": " + JsonPath().key(key).text() + ": a text is a JSON string");
        table.texts_[fromUtf8(key)] = fromUtf8(text.get<std::string>());
    }
    return table;
}

std::optional<std::wstring> TextTable::text(std::wstring_view key) const
{
    // The map's std::less<> lets find() take the view without building a string. "01105" does not
    // find "1105".
    const auto it = texts_.find(key);
    if (it == texts_.end())
        return std::nullopt;
    return it->second;
}

} // namespace quorant
