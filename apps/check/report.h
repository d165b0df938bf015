#pragma once

#include <nlohmann/json.hpp>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace quorant::check {

enum class Severity { Note, Warning, Error };

// One thing worth saying about the installation. The code is stable, for
// scripts; the text is for people.
struct Finding {
    Severity severity;
    std::string code;
    std::string text;
};

// A part of the report: what was found out, then what is wrong.
struct Section {
    std::string title;
    std::vector<std::pair<std::string, std::string>> facts;
    std::vector<Finding> findings;

    // Texts come from the installation's files: a control character in
    // them (a NUL of a wide text, say) is written as \x00, so that none
    // reaches the report.
    void fact(std::string name, std::string value);
    void error(std::string code, std::string text) { add(Severity::Error, std::move(code), std::move(text)); }
    void warning(std::string code, std::string text) { add(Severity::Warning, std::move(code), std::move(text)); }
    void note(std::string code, std::string text) { add(Severity::Note, std::move(code), std::move(text)); }
    void add(Severity severity, std::string code, std::string text);
};

struct Report {
    // A deque: a section handed out stays where it is while more are added.
    std::deque<Section> sections;

    // A new section; the reference lasts as long as the report.
    Section& section(std::string title);
    int count(Severity severity) const;
    bool has(const std::string& code) const;
    // 0 clean (notes at most), 1 with warnings, 2 with errors.
    int exitCode() const;

    std::string text() const;
    nlohmann::ordered_json json() const;
};

const char* severityName(Severity severity);

} // namespace quorant::check
