/*
 * Supplies what the benchmark sides share: the generated files, kept by shape and line count, and
 * the values a correct read must give. The expectation comes from the same value functions as the
 * file text, so the two change together.
 */
#include "footer_lookups.h"

#include "testing/harness/scratch_folder.h"

#include <map>
#include <utility>

namespace quorant::bench {

namespace {

// The generated files in a scratch folder, removed at exit.
class BenchFolder {
public:
    const std::filesystem::path& file(IniShape shape, int lineCount)
    {
        // try_emplace adds an empty path only for a new key, so text is generated once per key.
        // Map nodes do not move, which keeps returned references valid as files are added.
        auto [place, added] = files_.try_emplace({shape, lineCount});
        if (added)
            place->second = folder_.write(std::string(shapeName(shape)) + "-" + std::to_string(lineCount) + ".ini",
                                          machineIniText(shape, lineCount));
        return place->second;
    }

private:
    harness::ScratchFolder folder_;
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
    // Clearing bit 0x20 turns an ASCII small letter into its capital: 't' (0x74) becomes 'T'
    // (0x54).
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
