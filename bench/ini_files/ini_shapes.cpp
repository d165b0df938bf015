/*
 * Generates the text of a benchmark INI file with an exact number of lines. The sections with
 * button entries take a fixed share and the rest is filler, which the chosen shape puts before,
 * between or after them. A writer appends and counts the lines, and the count is checked against
 * the request before the text is handed out.
 */
#include "bench/ini_files/ini_shapes.h"

#include <cstdio>
#include <stdexcept>

namespace quorant::bench {

namespace {

constexpr int SpreadSectionLength = 20; // header and entries of a filler section
constexpr int ShortSectionLength = 2;
// One header and ten entries: 11 lines.
constexpr int MachineLines = ButtonCount + 1;
// One header and nine entries, as F10 is left out: 10 lines.
constexpr int FooterLines = ButtonCount;

class IniWriter {
public:
    void line(const std::string& content)
    {
        text_ += content;
        text_ += "\r\n";
        ++lines_;
    }
    int lines() const noexcept { return lines_; }
    std::string take() { return std::move(text_); }

    void fillerEntry()
    {
        char entry[96];
        // The number runs on across sections, so no filler key repeats within a file.
        ++entries_;
        std::snprintf(entry, sizeof entry, "Key%04d=Value of filler entry %04d", entries_, entries_);
        line(entry);
    }
    void fillerSection(int length)
    {
        char name[32];
        std::snprintf(name, sizeof name, "[Section%04d]", ++sections_);
        line(name);
        // Starts at 1 because the header is one of the lines: length 20 gives 19 entries.
        for (int n = 1; n < length; ++n)
            fillerEntry();
    }
    // count lines of filler sections of the given length, the last one
    // shorter when they do not come out even.
    void fill(int count, int length)
    {
        // With count 45 and length 20 this writes sections of 20, 20 and 5 lines; a rest of 1
        // would be a header alone.
        for (; count >= length; count -= length)
            fillerSection(length);
        if (count > 0)
            fillerSection(count);
    }

    void machineSection(int machine)
    {
        line("[Machine" + std::to_string(machine) + "]");
        machineEntries();
    }
    void machineEntries()
    {
        for (int button = 1; button <= ButtonCount; ++button)
            line(buttonEntry(button) + "=" + machineValue(button));
    }
    void footerEntries()
    {
        // Stops before the last button, which makes F10 the lookup that misses.
        for (int button = 1; button < ButtonCount; ++button)
            line(buttonEntry(button) + "=" + footerValue(button));
    }

private:
    std::string text_;
    int lines_ = 0;
    int sections_ = 0;
    int entries_ = 0;
};

// 2 * 11 + 10 = 32 lines; Machine1 is counted in although the readers do not ask for it.
constexpr int WantedLines = 2 * MachineLines + FooterLines;

// Machine1 after a twentieth of the filler, Footer after half of it,
// Machine3 last.
void spread(IniWriter& writer, int filler, int length)
{
    // The three parts are differences of rounded shares, so they add up to filler: 68 splits into
    // 3, 31 and 34.
    writer.fill(filler / 20, length);
    writer.machineSection(1);
    writer.fill(filler / 2 - filler / 20, length);
    writer.line("[Footer]");
    writer.footerEntries();
    writer.fill(filler - filler / 2, length);
    writer.machineSection(MachineNumber);
}

} // namespace

// The name becomes part of the file name too, so two shapes must not share one.
std::string_view shapeName(IniShape shape)
{
    switch (shape) {
    case IniShape::ShortSections: return "ShortSections";
    case IniShape::Spread: return "Spread";
    case IniShape::WantedFirst: return "WantedFirst";
    case IniShape::LongSections: return "LongSections";
    }
    return {};
}

std::string buttonEntry(int button) { return "F" + std::to_string(button); }

std::string machineValue(int button)
{
    static const char* const spellings[] = {"TRUE", "true", "True"};
    // Button 1 gives "true", 2 "True", 3 "TRUE", and so on in turn.
    return spellings[button % 3];
}

// A picture name; with a slash, as QSettings would take a backslash as an
// escape.
std::string footerValue(int button)
{
    return button < ButtonCount ? "Standard/F_Button" + std::to_string(button) + "_1280.gif" : "";
}

std::string machineIniText(IniShape shape, int lineCount)
{
    if (lineCount < WantedLines + 4)
        throw std::invalid_argument("a machine INI file of the benchmarks has at least 36 lines");
    const int filler = lineCount - WantedLines;
    IniWriter writer;
    switch (shape) {
    case IniShape::ShortSections: spread(writer, filler, ShortSectionLength); break;
    case IniShape::Spread: spread(writer, filler, SpreadSectionLength); break;
    case IniShape::WantedFirst:
        writer.machineSection(MachineNumber);
        writer.line("[Footer]");
        writer.footerEntries();
        writer.machineSection(1);
        writer.fill(filler, SpreadSectionLength);
        break;
    case IniShape::LongSections: {
        writer.machineSection(1);
        writer.line("[Footer]");
        // These entries belong to Footer and must be passed before F1 is reached. An odd filler
        // leaves its extra line to the second loop: 5 splits into 2 and 3.
        for (int n = 0; n < filler / 2; ++n)
            writer.fillerEntry();
        writer.footerEntries();
        writer.line("[" + std::string(MachineSection) + "]");
        for (int n = filler / 2; n < filler; ++n)
            writer.fillerEntry();
        writer.machineEntries();
        break;
    }
    }
    if (writer.lines() != lineCount)
        throw std::logic_error("generated file has the wrong number of lines");
    return writer.take();
}

} // namespace quorant::bench
