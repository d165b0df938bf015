#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace quorant {

// The JSON document in a file; throws std::runtime_error naming the file
// when it cannot be read or parsed.
nlohmann::json readJsonFile(const std::filesystem::path& file);

} // namespace quorant
