#include "footer_lookups.h"

#include <fstream>
#include <map>
#include <unistd.h>
#include <utility>

namespace quorant::bench {

namespace {

// The temporary folder with the generated files, removed at exit.
class BenchFolder {
public:
    BenchFolder()
        : folder_(std::filesystem::temp_directory_path() / ("quorant-bench-ini-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(folder_);
    }
    ~BenchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::filesystem::path& file(IniShape shape, int lineCount)
    {
        auto [place, added] = files_.try_emplace({shape, lineCount});
        if (added) {
            place->second = folder_ / (std::string(shapeName(shape)) + "-" + std::to_string(lineCount) + ".ini");
            std::ofstream(place->second, std::ios::binary) << machineIniText(shape, lineCount);
        }
        return place->second;
    }

private:
    std::filesystem::path folder_;
    std::map<std::pair<IniShape, int>, std::filesystem::path> files_;
};

} // namespace

FooterValues expectedFooterValues()
{
    FooterValues values;
    for (int button = 1; button <= ButtonCount; ++button) {
        values.used[button - 1] = isTrueWord(machineValue(button));
        values.texts[button - 1] = footerValue(button);
    }
    return values;
}

bool isTrueWord(std::string_view value)
{
    constexpr std::string_view word = "TRUE";
    if (value.size() != word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if ((value[i] & ~0x20) != word[i])
            return false;
    return true;
}

const std::filesystem::path& benchIniFile(IniShape shape, int lineCount)
{
    static BenchFolder folder;
    return folder.file(shape, lineCount);
}

} // namespace quorant::bench
