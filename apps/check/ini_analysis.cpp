/*
 * Checks the text of an INI file in two passes and writes what it notices to the caller's report
 * section. The first pass takes the lines in file order and gathers sections and entries, the
 * first of a repeated name winning; the second goes over the gathered sections and compares
 * switched-on buttons with the footer's entries. The second must wait for the last line, since the
 * footer may stand below the sections that depend on it. Text in a wide encoding leaves before
 * both passes. Names are compared in upper case but reported as written.
 */
#include "apps/check/ini_analysis.h"

#include "apps/check/call_journal.h"
#include "apps/check/report.h"
#include "control/catalogue_rules.h"
#include "host/text.h"
#include "ini/code_page.h"
#include "ini/ini_file_reader.h"
#include "ini/ini_line.h"
#include "ini/ini_state.h"
#include "ini/m_service.h"
#include "ini/text_encoding.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace quorant::check {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// One line without its terminator; number counts from 1, and blanks are kept because they decide
// whether a header or a name is taken.
struct Line {
    int number;
    std::wstring text;
};

// The lines as the reader splits them, decoded as it decodes them.
std::vector<Line> linesOf(std::string_view bytes)
{
    std::vector<Line> lines;
    std::size_t begin = 0;
    for (const std::size_t end : iniLineEnds(bytes)) {
        lines.push_back(Line{static_cast<int>(lines.size()) + 1, decodeCodePage(bytes.substr(begin, end - begin))});
        // Past the terminator: CR LF, CR or LF.
        begin = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    return lines;
}

// The section a line is the header of, as the reader takes it.
std::optional<std::wstring> sectionOf(std::wstring_view line)
{
    if (const std::optional<std::wstring_view> name = ini_line::sectionOf(line))
        return std::wstring(*name);
    return std::nullopt;
}

// Strips only spaces and tabs, at both ends; text made of nothing else gives an empty string.
// Checks here compare a text with its trimmed form to detect blanks that the reader would keep as
// part of a name or value.
std::wstring trimmed(const std::wstring& text)
{
    const auto first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

// Blanks before the ';' or '#' are allowed, so an indented comment counts as well. A comment
// character further along the line does not; values are examined for that in looksTrue and
// checkFooter.
bool isComment(const std::wstring& line)
{
    const std::wstring t = trimmed(line);
    return !t.empty() && (t.front() == L';' || t.front() == L'#');
}

std::string lineRef(int number) { return "line " + std::to_string(number); }

// The lines of text in a wide encoding, counted as the reader would count
// them had it read the encoding: a CR, CR LF or LF ends a line.
std::size_t wideLineCount(std::string_view bytes, const WideText& text)
{
    const bool utf32 =
        text.encoding == WideEncoding::Utf32LittleEndian || text.encoding == WideEncoding::Utf32BigEndian;
    const bool little =
        text.encoding == WideEncoding::Utf16LittleEndian || text.encoding == WideEncoding::Utf32LittleEndian;
    // Bytes in one code unit. A byte-order mark is one unit long as well (2 bytes in UTF-16, 4 in
    // UTF-32), which is why the loop below can step over it by starting at width.
    const std::size_t width = utf32 ? 4 : 2;
    std::size_t lines = 0;
    bool inLine = false;
    char32_t previous = 0;
    // The condition needs a whole unit to be left, so stray bytes at the end of a truncated file
    // are neither read nor counted.
    for (std::size_t at = text.byteOrderMark ? width : 0; at + width <= bytes.size(); at += width) {
        char32_t unit = 0;
        for (std::size_t i = 0; i < width; ++i) {
            // Puts the unit together from its most significant byte down, whatever the byte order.
            // For little-endian UTF-16 the bytes 0A 00 are read as 00, then 0A, giving 0x000A, a
            // line feed.
            const auto byte = static_cast<unsigned char>(bytes[at + (little ? width - 1 - i : i)]);
            unit = (unit << 8) | byte;
        }
        // The CR has already counted this line, so its LF is passed over. Storing the LF as
        // previous matters: in "A", CR, LF, LF, "B" the second LF then counts as an empty line,
        // and the total is 3.
        if (unit == U'\n' && previous == U'\r') {
            previous = unit;
            continue;
        }
        if (unit == U'\r' || unit == U'\n') {
            ++lines;
            inLine = false;
        } else {
            inLine = true;
        }
        previous = unit;
    }
    // A last line without a terminator still counts; text that ends in a terminator adds nothing
    // here.
    return lines + (inLine ? 1 : 0);
}

struct Entry {
    int line;
    std::wstring name;
    std::wstring value;
};

// One section under its first header. The entries are keyed by upper-case name, so F1 and f1 are
// the same entry, while Entry keeps the name as written for the messages.
struct SectionSeen {
    std::wstring name; // as first written
    int headerLine;
    std::map<std::wstring, Entry> entries; // by upper-case name, first one
};

// Why a value that the reader takes as false looks as if it were meant true.
std::optional<std::string> looksTrue(const std::wstring& value)
{
    // Callers pass only values that differ from TRUE in any letter case. That is why a trimmed
    // match further down can be put down to blanks: a plain TRUE would get that explanation too.
    const std::wstring upper = upperCase(value);
    const std::wstring word = trimmed(upper);
    const std::size_t comment = upper.find_first_of(L";#");
    // Tested before the single words, since the comment text would keep the whole value from
    // matching any of them. For "True ; on" the part before the ';' is "TRUE ", which trims to
    // TRUE.
    if (comment != std::wstring::npos && trimmed(upper.substr(0, comment)) == L"TRUE")
        return "the comment after it belongs to the value, as the reader knows no comments";
    if (word == L"TRUE")
        return "the blanks around TRUE belong to the value";
    if (word == L"\"TRUE\"" || word == L"'TRUE'")
        return "the quotes belong to the value";
    static const std::set<std::wstring> yesWords = {L"YES", L"Y", L"ON", L"1", L"-1", L"JA", L"WAHR", L"X", L"ENABLED"};
    if (yesWords.contains(word))
        return "only the word TRUE (in any letter case) is true";
    return std::nullopt;
}

// Holds the state of one analysis. It keeps references to the file name and the report section, so
// both must outlive it, and run moves its result out, so an object serves for one run only.
class Analysis {
public:
    Analysis(const std::wstring& fileName, std::optional<int> machineCount, Section& out)
        : fileName_(fileName), machineCount_(machineCount), out_(out)
    {
    }

    IniSections run(const std::string& bytes)
    {
        // Comes first because the steps below split and decode single bytes, which would make
        // nonsense of UTF-16 or UTF-32. The result returned here has no found sections, only the
        // reason in unreadable.
        if (const std::optional<WideText> wide = wideTextOf(bytes)) {
            reportWideText(bytes, *wide);
            return std::move(seen_);
        }
        const bool bom = bytes.starts_with(ByteOrderMark);
        std::vector<Line> lines = linesOf(bytes);
        out_.fact("lines", std::to_string(lines.size()));
        // The error does not end the analysis: the lines are still gone through, so the other
        // findings are reported in the same run.
        if (lines.size() > IniState::Capacity)
            out_.error("ini-too-long", "the file has " + std::to_string(lines.size()) +
                                           " lines; the reader takes at most " + std::to_string(IniState::Capacity) +
                                           " and reads none of a longer file (error 9 under UserControl_Show)");
        // Must come before the loop: it sets skipFirstLine_ and may set outsideSections_, both of
        // which take consults from the first line on.
        if (bom)
            reportByteOrderMark(bytes);
        for (const Line& line : lines)
            take(line);
        if (!comments_.empty())
            out_.note("ini-comments", listOfLines(comments_) +
                                          ": comments; the reader knows no comments, so these lines match no entry");
        // Needs every section gathered, because a machine section is compared with a footer that
        // may come later in the file.
        checkSections();
        return std::move(seen_);
    }

private:
    void reportWideText(const std::string& bytes, const WideText& wide)
    {
        out_.fact("encoding", wideTextName(wide));
        out_.fact("lines", std::to_string(wideLineCount(bytes, wide)) + " (as " + wideTextName(wide) + ")");
        // Worded as a clause that stands by itself, since it is both returned to the caller and
        // used as the start of the error text.
        seen_.unreadable = std::string("the file is saved as ") + wideTextName(wide) +
                           ", which the reader does not read (it reads ANSI or UTF-8 text)";
        out_.error("ini-encoding", seen_.unreadable +
                                       ": it finds no section, so no machine button is switched on and only Exit "
                                       "shows; save the file as ANSI or UTF-8 without byte-order mark");
    }

    // The first line as it would read without the mark.
    void reportByteOrderMark(const std::string& bytes)
    {
        const std::string_view rest = std::string_view(bytes).substr(ByteOrderMark.size());
        const std::wstring first = decodeCodePage(rest.substr(0, rest.find_first_of("\r\n")));
        if (const std::optional<std::wstring> meant = sectionOf(first)) {
            out_.error("ini-bom", "the file begins with a UTF-8 byte-order mark, so its first line " + inQuotes(first) +
                                      " is no section header for the reader: section [" + toUtf8(*meant) +
                                      "] is never found; save the file without the mark");
            // Runs before any line is taken, so this explanation is the first for its name, and
            // later near headers, added with emplace, do not replace it.
            seen_.nearHeaders[upperCase(*meant)] = "line 1 " + inQuotes(first) + " begins with a UTF-8 byte-order mark";
            // The entries below the lost header belong to no section; with this set, take passes
            // over them without a warning for each, until the next accepted header.
            outsideSections_ = true;
        } else {
            out_.warning("ini-bom", "the file begins with a UTF-8 byte-order mark, which becomes part of its first "
                                    "line " +
                                        inQuotes(first) + "; save the file without the mark");
        }
        // Set in both cases: the first line has been reported here, and its decoded text still
        // carries the mark, so take would judge it a second time.
        skipFirstLine_ = true;
    }

    // Sorts one line into header, comment, misplaced header or entry; the first match wins. Only a
    // sound entry within the first section of its name is stored. Empty lines are dropped, which
    // also makes text.front() valid below.
    void take(const Line& line)
    {
        const std::wstring& text = line.text;
        if (text.empty() || (line.number == 1 && skipFirstLine_))
            return;
        if (ini_line::endsSection(text.front())) {
            if (const std::optional<std::wstring> name = sectionOf(text)) {
                openSection(line.number, *name);
            } else {
                nearHeader(line, "nothing may stand after the ']'");
                out_.warning("ini-not-a-header", lineRef(line.number) + " " + inQuotes(text) +
                                                     " is no section header (nothing may stand after the ']'); it "
                                                     "ends the section before it, and the lines after it belong to no "
                                                     "section");
                // Closes the open section. Otherwise the entries that follow would be stored under
                // the section before, and checked as if the reader found them there.
                current_ = nullptr;
                inSection_ = false;
                outsideSections_ = true;
            }
            return;
        }
        if (isComment(text)) {
            comments_.push_back(line.number);
            return;
        }
        // Reached only by lines that do not end a section, such as "  [Name]" with blanks in
        // front. The section state stays as it is, so entries after this line still count for the
        // section already open.
        if (sectionOf(trimmed(text))) {
            nearHeader(line, "nothing may stand before the '['");
            out_.warning("ini-not-a-header", lineRef(line.number) + " " + inQuotes(text) +
                                                 " is no section header: nothing may stand before the '['");
            return;
        }
        const std::optional<ini_line::Entry<wchar_t>> entry = ini_line::entryOf(std::wstring_view(text));
        if (!entry) {
            out_.warning("ini-ignored-line", lineRef(line.number) + " " + inQuotes(text) +
                                                 " has no '=' and is no header; the reader ignores it");
            return;
        }
        const std::wstring name(entry->name);
        // For "F1 =TRUE" the name is "F1 " and differs from its trimmed form "F1", so the entry is
        // reported and not stored. The test for an empty name is needed as well, since trimming
        // leaves an empty name unchanged.
        if (trimmed(name) != name || name.empty()) {
            out_.warning("ini-ignored-line", lineRef(line.number) + " " + inQuotes(text) + ": " +
                                                 (name.empty() ? std::string("an entry without a name")
                                                               : "blanks around the name " + inQuotes(trimmed(name)) +
                                                                     " belong to it, so the reader finds no entry " +
                                                                     inQuotes(trimmed(name)) + " here"));
            return;
        }
        // Outside a section there are two cases: after a header that was not taken, which has its
        // own finding, and before any header at all, where each entry is reported.
        if (!inSection_) {
            // Lines after a header the reader does not take are said with it.
            if (outsideSections_)
                return;
            out_.warning("ini-ignored-line", lineRef(line.number) + " " + inQuotes(text) +
                                                 " stands before any section header; the reader never finds it");
            return;
        }
        if (!current_)
            return; // a repeated section: reported once, at its header
        const std::wstring key = upperCase(name);
        // emplace leaves an existing entry alone, so the first one stays and it points to it; the
        // warning can then quote the line and value that count.
        const auto [it, added] = current_->entries.emplace(key, Entry{line.number, name, std::wstring(entry->value)});
        if (!added)
            out_.warning("ini-duplicate-entry", toUtf8(name) + " in [" + toUtf8(current_->name) +
                                                    "] appears again on " + lineRef(line.number) +
                                                    "; the first one, on " + lineRef(it->second.line) + " (" +
                                                    inQuotes(it->second.value) + "), counts");
    }

    // A line that seems meant as the header of the section its trimmed
    // brackets name.
    void nearHeader(const Line& line, const std::string& why)
    {
        // Trimming lets an indented header through. In "[Name] x" the first ']' is at index 5, so
        // the four characters from index 1 give "Name". The search for ']' comes before front(),
        // which empty text would not allow.
        const std::wstring text = trimmed(line.text);
        const std::size_t close = text.find(L']');
        if (close == std::wstring::npos || text.front() != L'[')
            return;
        seen_.nearHeaders.emplace(upperCase(trimmed(text.substr(1, close - 1))),
                                  lineRef(line.number) + " " + inQuotes(line.text) + " is no header: " + why);
    }

    // Compares names without trimming, so "[Name ]" and "[Name]" open two different sections;
    // checkSections points out such blanks later.
    void openSection(int lineNumber, const std::wstring& name)
    {
        inSection_ = true;
        outsideSections_ = false;
        const std::wstring key = upperCase(name);
        const auto found = sections_.find(key);
        if (found != sections_.end()) {
            out_.warning("ini-duplicate-section", "section [" + toUtf8(name) + "] appears again on " +
                                                      lineRef(lineNumber) + "; only the first one, on " +
                                                      lineRef(found->second.headerLine) +
                                                      ", is read, and the entries of this one are never found");
            // With inSection_ true and no current section, take drops the entries of the repeated
            // section in silence.
            current_ = nullptr;
            return;
        }
        // The pointer stays valid while further sections are added, as inserting into a std::map
        // does not move its elements.
        current_ = &sections_.emplace(key, SectionSeen{name, lineNumber, {}}).first->second;
        order_.push_back(key);
        seen_.found.insert(key);
    }

    void checkSections()
    {
        const std::wstring footerKey = upperCase(std::wstring(catalogue::FooterSection));
        const auto footer = sections_.find(footerKey);
        // Follows order_ and not the map, whose order is alphabetical, so findings come in the
        // order of the headers in the file.
        for (const std::wstring& key : order_) {
            const SectionSeen& section = sections_.at(key);
            const std::optional<int> machine = catalogue::machineOfSection(key);
            if (!machine) {
                // A name such as "FOOTER " matches nothing as it stands but does once trimmed.
                // Such a section is reported as a near header, not as an unused one, and its
                // entries are not checked.
                const std::wstring meant = upperCase(trimmed(section.name));
                if (meant != key && (meant == footerKey || catalogue::machineOfSection(meant))) {
                    const std::string at = lineRef(section.headerLine) + " \"[" + toUtf8(section.name) + "]\"";
                    seen_.nearHeaders.emplace(meant, at + " names another section: the blanks inside the brackets "
                                                          "belong to its name");
                    out_.warning("ini-not-a-header", at + " is no header of [" + toUtf8(trimmed(section.name)) +
                                                         "]: the blanks inside the brackets belong to the name");
                } else if (key != footerKey)
                    out_.note("ini-unused-section",
                              "section [" + toUtf8(section.name) + "] is not read by the control");
                else
                    checkFooter(section);
                continue;
            }
            // Without a known machine count the range is not checked. With a count of 4, section 5
            // gets the warning, and its entries are still checked below.
            if (machineCount_ && (*machine < 1 || *machine > *machineCount_))
                out_.warning("ini-unreachable-section", "section [" + toUtf8(section.name) + "] is for machine " +
                                                            std::to_string(*machine) + ", which the machine count " +
                                                            std::to_string(*machineCount_) + " never reaches");
            checkMachine(section, footer == sections_.end() ? nullptr : &footer->second);
        }
        if (footer == sections_.end())
            out_.warning("ini-no-footer", "the file has no section [Footer]: no button gets a picture");
    }

    // Follows each button from its entry to its picture. footer is null when the file has no such
    // section; every switched-on button then gets the error.
    void checkMachine(const SectionSeen& section, const SectionSeen* footer)
    {
        for (const auto& [key, entry] : inFileOrder(section)) {
            const std::optional<int> button = catalogue::buttonOfEntry(key);
            const std::string at = toUtf8(entry.name) + "=" + toUtf8(entry.value) + " in [" + toUtf8(section.name) +
                                   "] (" + lineRef(entry.line) + ")";
            if (!button) {
                out_.note("ini-unused-entry", at + " is not read by the control (it reads F1 to F10)");
                continue;
            }
            // The value is compared untrimmed, so "true" passes and "TRUE " does not. Values that
            // read false are mentioned only if looksTrue finds a reason; a plain FALSE is silent.
            if (upperCase(entry.value) != L"TRUE") {
                if (const std::optional<std::string> why = looksTrue(entry.value))
                    out_.warning("ini-reads-false",
                                 at + " reads false, so button " + std::to_string(*button) + " stays off: " + *why);
                continue;
            }
            // Without a footer this is an empty iterator that must not be compared or followed;
            // the test of footer in the next condition comes first for that reason. The same
            // upper-case key serves in both sections.
            const auto picture = footer ? footer->entries.find(key) : decltype(footer->entries.end()){};
            if (!footer || picture == footer->entries.end()) {
                out_.error("ini-footer-missing",
                           "button " + std::to_string(*button) + " is switched on in [" + toUtf8(section.name) +
                               (footer ? "] but [Footer] has no " + toUtf8(entry.name)
                                       : std::string("] but the file has no section [Footer]")) +
                               ": the panel stops on the message box " +
                               inQuotes(MService::entryNotFoundText(catalogue::FooterSection,
                                                                    catalogue::buttonEntry(*button), fileName_)) +
                               " and the button stays off");
            } else if (catalogue::footerPictureName(picture->second.value).empty()) {
                out_.warning("ini-footer-empty", "button " + std::to_string(*button) + " is switched on in [" +
                                                     toUtf8(section.name) + "] but its [Footer] entry (" +
                                                     lineRef(picture->second.line) +
                                                     ") is empty, so it gets no picture and stays off");
            }
        }
    }

    void checkFooter(const SectionSeen& section)
    {
        for (const auto& [key, entry] : inFileOrder(section)) {
            const std::string at = toUtf8(entry.name) + "=" + toUtf8(entry.value) + " in [" + toUtf8(section.name) +
                                   "] (" + lineRef(entry.line) + ")";
            if (!catalogue::buttonOfEntry(key)) {
                out_.note("ini-unused-entry", at + " is not read by the control (it reads F1 to F10)");
                continue;
            }
            // Only a mark with a space right before it is taken for a comment, since '#' or ';'
            // may be part of a name: "stop#2.bmp" passes, "stop.bmp ; red" is reported. The test
            // for comment > 0 keeps the index from going below zero.
            const std::size_t comment = entry.value.find_first_of(L";#");
            if (comment != std::wstring::npos && comment > 0 && entry.value[comment - 1] == L' ')
                out_.warning("ini-trailing-comment",
                             at + ": the comment belongs to the picture's name, as the reader knows no comments");
        }
    }

    // The map sorts by name, which puts F10 before F2; findings should follow the lines instead.
    // Each line yields at most one entry, so no two compare equal.
    static std::vector<std::pair<std::wstring, Entry>> inFileOrder(const SectionSeen& section)
    {
        std::vector<std::pair<std::wstring, Entry>> entries(section.entries.begin(), section.entries.end());
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.second.line < b.second.line; });
        return entries;
    }

    static std::string listOfLines(const std::vector<int>& numbers)
    {
        std::string text = numbers.size() == 1 ? "line " : "lines ";
        for (std::size_t i = 0; i < numbers.size(); ++i)
            text += (i ? ", " : "") + std::to_string(numbers[i]);
        return text;
    }

    const std::wstring& fileName_;
    std::optional<int> machineCount_;
    Section& out_;
    std::map<std::wstring, SectionSeen> sections_;
    std::vector<std::wstring> order_;
    // Points into sections_; null outside a section and also inside a repeated one, which
    // inSection_ tells apart.
    SectionSeen* current_ = nullptr;
    bool inSection_ = false;
    bool skipFirstLine_ = false;
    // Lines that belong to no section because a header was not taken.
    bool outsideSections_ = false;
    std::vector<int> comments_;
    IniSections seen_;
};

} // namespace

// The Analysis lives only for this call, so the references it holds to the arguments stay valid
// throughout.
IniSections analyseIniFile(const std::string& bytes, const std::wstring& fileName, std::optional<int> machineCount,
                           Section& out)
{
    return Analysis(fileName, machineCount, out).run(bytes);
}

} // namespace quorant::check
