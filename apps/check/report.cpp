/*
 * Gathers titled sections of facts and findings and turns them into readable text, JSON and an
 * exit code. A caller takes a section from the report and fills it; control characters in facts
 * and finding texts are escaped as they go in, so the writers print what is stored. Summary and
 * exit code are counted afresh from the findings at each call and so agree as long as nothing is
 * added in between.
 */
#include "apps/check/report.h"

#include <algorithm>

namespace quorant::check {

const char* severityName(Severity severity)
{
    switch (severity) {
    case Severity::Note: return "note";
    case Severity::Warning: return "warning";
    case Severity::Error: return "error";
    }
    return "note";
}

namespace {

// Works byte by byte: a newline becomes \x0a, while bytes from 0x80 up pass unchanged, which keeps
// UTF-8 text whole.
std::string printable(std::string text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
        // character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

void Section::fact(std::string name, std::string value)
{
    facts.emplace_back(printable(std::move(name)), printable(std::move(value)));
}

void Section::add(Severity severity, std::string code, std::string text)
{
    findings.push_back(Finding{severity, std::move(code), printable(std::move(text))});
}

Section& Report::section(std::string title)
{
    sections.push_back(Section{std::move(title), {}, {}});
    return sections.back();
}

int Report::count(Severity severity) const
{
    int n = 0;
    for (const Section& s : sections)
        n += static_cast<int>(std::count_if(s.findings.begin(), s.findings.end(),
                                            [&](const Finding& f) { return f.severity == severity; }));
    return n;
}

bool Report::has(const std::string& code) const
{
    return std::any_of(sections.begin(), sections.end(), [&](const Section& s) {
        return std::any_of(s.findings.begin(), s.findings.end(), [&](const Finding& f) { return f.code == code; });
    });
}

int Report::exitCode() const
{
    if (count(Severity::Error) > 0)
        return 2;
    return count(Severity::Warning) > 0 ? 1 : 0;
}

std::string Report::text() const
{
    std::string out;
    for (const Section& s : sections) {
        out += s.title + "\n";
        // The longest name sets the column, in bytes. With "file" and "variables" the width is 9,
        // so "file:" gets 6 spaces and "variables:" one, and both values start in the same place.
        std::size_t width = 0;
        for (const auto& [name, value] : s.facts)
            width = std::max(width, name.size());
        for (const auto& [name, value] : s.facts)
            out += "  " + name + ":" + std::string(width - name.size() + 1, ' ') + value + "\n";
        for (const Finding& f : s.findings)
            out += std::string("  ") + severityName(f.severity) + ": " + f.text + " [" + f.code + "]\n";
        out += "\n";
    }
    const auto counted = [](int n, const char* word) { return std::to_string(n) + " " + word + (n == 1 ? "" : "s"); };
    out += "Summary: " + counted(count(Severity::Error), "error") + ", " +
           counted(count(Severity::Warning), "warning") + ", " + counted(count(Severity::Note), "note") + "\n";
    return out;
}

nlohmann::ordered_json Report::json() const
{
    nlohmann::ordered_json sectionList = nlohmann::ordered_json::array();
    for (const Section& s : sections) {
        // An object holds each name once: a fact added twice under one name keeps its later value
        // here, while text() prints both.
        nlohmann::ordered_json facts = nlohmann::ordered_json::object();
        for (const auto& [name, value] : s.facts)
            facts[name] = value;
        nlohmann::ordered_json findings = nlohmann::ordered_json::array();
        // A braced list of pairs that each start with a string becomes a JSON object, not an
        // array.
        for (const Finding& f : s.findings)
            findings.push_back({{"severity", severityName(f.severity)}, {"code", f.code}, {"text", f.text}});
        sectionList.push_back({{"title", s.title}, {"facts", facts}, {"findings", findings}});
    }
    return {{"sections", sectionList},
            {"summary",
             {{"errors", count(Severity::Error)},
              {"warnings", count(Severity::Warning)},
              {"notes", count(Severity::Note)}}},
            {"exit_code", exitCode()}};
}

} // namespace quorant::check
