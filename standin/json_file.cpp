#include "standin/json_file.h"

#include <fstream>
#include <stdexcept>

namespace quorant {

nlohmann::json readJsonFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be opened");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& error) { // a syntax error, or a number beyond a double
        throw std::runtime_error(file.string() + ": not valid JSON (" + error.what() + ")");
    }
}

} // namespace quorant
