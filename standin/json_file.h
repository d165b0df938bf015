#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace quorant {

// The JSON document in a file; throws std::runtime_error naming the file
// when it cannot be read or parsed.
nlohmann::json readJsonFile(const std::filesystem::path& file);

// "$" followed by the member's key, as the faults of a file name it.
std::string memberPath(const std::string& key);

} // namespace quorant
