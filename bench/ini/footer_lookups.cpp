#include "footer_lookups.h"

#include "testing/harness/scratch_folder.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

namespace quorant::bench {

namespace {

constexpr int SectionLength = 20; // header and entries of a filler section

// A picture name; with a slash, as QSettings would take a backslash as an
// escape.
std::string footerText(int button) { return "Standard/F_Button" + std::to_string(button) + "_1280.gif"; }

// Button n of a machine section: the word true in three spellings.
std::string machineValue(int button)
{
    static const char* const spellings[] = {"TRUE", "true", "True"};
    return spellings[button % 3];
}

class IniWriter {
public:
    explicit IniWriter(std::string& text) : text_(text) {}

    void line(const std::string& content)
    {
        text_ += content;
        text_ += "\r\n";
        ++lines_;
    }
    int lines() const noexcept { return lines_; }

    void fillerSection(int number)
    {
        char name[32];
        std::snprintf(name, sizeof name, "Section%04d", number);
        line(std::string("[") + name + "]");
        for (int key = 1; key < SectionLength; ++key) {
            char entry[96];
            std::snprintf(entry, sizeof entry, "Key%02d=Value of key %02d in section %04d", key, key, number);
            line(entry);
        }
    }

    void machineSection(int machine)
    {
        line("[Machine" + std::to_string(machine) + "]");
        for (int button = 1; button <= ButtonCount; ++button)
            line(buttonEntry(button) + "=" + machineValue(button));
    }

    void footerSection()
    {
        line("[Footer]");
        for (int button = 1; button < ButtonCount; ++button)
            line(buttonEntry(button) + "=" + footerText(button));
    }

private:
    std::string& text_;
    int lines_ = 0;
};

std::string iniText(int lineCount)
{
    constexpr int MachineLines = ButtonCount + 1;
    std::string text;
    IniWriter writer(text);
    int filler = 0;
    auto fillUpTo = [&](int lines) {
        while (writer.lines() + SectionLength <= lines)
            writer.fillerSection(++filler);
    };
    fillUpTo(lineCount / 20);
    writer.machineSection(1);
    fillUpTo(lineCount / 2);
    writer.footerSection();
    fillUpTo(lineCount - MachineLines);
    // Short of a whole filler section: single entries in a last filler.
    if (writer.lines() < lineCount - MachineLines) {
        writer.line("[Section9999]");
        for (int key = 1; writer.lines() < lineCount - MachineLines; ++key)
            writer.line("Extra" + std::to_string(key) + "=Last filler entry " + std::to_string(key));
    }
    writer.machineSection(3);
    if (writer.lines() != lineCount)
        throw std::logic_error("generated file has the wrong number of lines");
    return text;
}

// The generated files in a scratch folder, removed at exit.
class BenchFolder {
public:
    const std::filesystem::path& file(int lineCount)
    {
        auto [place, added] = files_.try_emplace(lineCount);
        if (added)
            place->second = folder_.write("machine-" + std::to_string(lineCount) + ".ini", iniText(lineCount));
        return place->second;
    }

private:
    harness::ScratchFolder folder_;
    std::map<int, std::filesystem::path> files_;
};

} // namespace

std::string buttonEntry(int button)
{
    char name[8];
    std::snprintf(name, sizeof name, "F%d", button);
    return name;
}

FooterValues expectedFooterValues()
{
    FooterValues values;
    for (int button = 1; button <= ButtonCount; ++button) {
        values.used[button - 1] = true;
        if (button < ButtonCount)
            values.texts[button - 1] = footerText(button);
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

const std::filesystem::path& benchIniFile(int lineCount)
{
    static BenchFolder folder;
    return folder.file(lineCount);
}

} // namespace quorant::bench
