/*
 * Checks a variables file in two steps: whether it can be read, then whether its names and values
 * suited the control's runs. readVariables stops at the first problem with one error finding and
 * no result; otherwise it returns the store together with the names. reportVariableUse takes that
 * result and the finished runs, compares the names with those the runs read, and looks up in the
 * store the values that failure reports followed.
 */
#include "apps/check/variables_analysis.h"

#include "apps/check/call_journal.h"
#include "apps/check/control_run.h"
#include "apps/check/report.h"
#include "host/failure.h"
#include "host/text.h"

#include <quorant/process_variable_names.h>
#include <quorant/process_variable_store.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace quorant::check {

namespace {

// Edits (insert, delete, replace) from a to b, letter case ignored.
std::size_t editDistance(const std::wstring& a, const std::wstring& b)
{
    // Both texts are upper-cased first, so names that differ only in case have distance 0.
    const std::wstring x = upperCase(a);
    const std::wstring y = upperCase(b);
    // One row of the distance table is enough: after round i, row[j] is the distance from the
    // first i characters of x to the first j of y. Before round 1 it is j, since an empty text
    // needs j inserts.
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t above = row[j];
            // Here row[j] is still the previous round's value, row[j - 1] already this round's,
            // and diagonal the previous round's row[j - 1]. From "AB" to "B" the row goes from 0 1
            // to 1 1 to 2 1, so the distance is 1, the deleted A.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

std::string describe(const Variant& value)
{
    switch (value.type()) {
    case Variant::Type::Empty: return "the empty value";
    case Variant::Type::Null: return "null";
    case Variant::Type::String: return "the text " + inQuotes(value.get<std::wstring>());
    default: return toUtf8(value.toString());
    }
}

// Line and column of the parser's place after it read count bytes,
// counted as the parser's own message counts them: the column is the
// number of bytes read on that line.
std::string placeOf(const std::string& text, std::size_t count)
{
    // The parser can count the end of the input as one more byte, which would put the iterator
    // below past the end of the text.
    count = std::min(count, text.size());
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(count);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
    const std::size_t lineStart = count == 0 ? std::string::npos : text.rfind('\n', count - 1);
    const std::size_t column = lineStart == std::string::npos ? count : count - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// What a variable the control reads stands for, for the messages: " (the
// machine count)"; "" for a name without a meaning here.
std::string meaningOf(const std::wstring& name)
{
    if (name == processvar::MachineNumber)
        return " (the machine number)";
    if (name == processvar::MachineCount)
        return " (the machine count)";
    if (name == processvar::Resolution)
        return " (the screen width)";
    if (name == processvar::ArabicClient)
        return " (the Arabic layout)";
    // A designation without its last two characters serves as the start common to all machines'
    // designations. This needs a name of at least two characters, or the subtraction wraps around.
    const std::wstring anyDesignation = processvar::machineDesignation(0);
    if (name.starts_with(anyDesignation.substr(0, anyDesignation.size() - 2)))
        return " (a machine's designation)";
    return {};
}

} // namespace

std::optional<VariablesFile> readVariables(const std::filesystem::path& file, Section& out)
{
    out.fact("file", file.string());
    // Passing an error code makes the file system queries return false on failure instead of
    // throwing.
    std::error_code noError;
    // Tested before opening, because on some platforms a folder opens as a stream without an error
    // and fails only when read.
    if (std::filesystem::is_directory(file, noError)) {
        out.error("variables-unreadable",
                  file.string() + " is a folder, not a variables file; the viewer does not start without one");
        return std::nullopt;
    }
    // Binary mode leaves line ends untranslated, so the parser's byte count fits the text that
    // placeOf searches.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        out.error("variables-unreadable",
                  "the variables file " + file.string() +
                      (std::filesystem::exists(file, noError) ? " cannot be read" : " does not exist") +
                      "; the viewer does not start without it");
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    nlohmann::json document;
    // The parse error must be caught before its base class, since it alone carries the byte
    // position that placeOf needs.
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        out.error("variables-syntax",
                  placeOf(text, error.byte) + ": not valid JSON; the viewer does not start (" + error.what() + ")");
        return std::nullopt;
    } catch (const nlohmann::json::exception& error) {
        out.error("variables-syntax", std::string("not valid JSON; the viewer does not start (") + error.what() + ")");
        return std::nullopt;
    }
    std::string error;
    // The file is read a second time, now into the store. Its syntax has passed by then, so a
    // refusal here gets a code of its own.
    std::optional<ProcessVariableStore> store = readVariablesFile(file, error);
    if (!store) {
        out.error("variables-form", error + "; the viewer does not start");
        return std::nullopt;
    }
    VariablesFile result{std::move(*store), {}};
    out.fact("variables", std::to_string(document.size()));
    // nlohmann::json keeps object keys sorted and unique, so the names come in key order and a
    // repeated name comes once.
    for (const auto& [utf8Name, ignored] : document.items())
        result.names.push_back(fromUtf8(utf8Name));
    return result;
}

void reportVariableUse(const VariablesFile& file, const std::vector<ControlRun>& runs, Section& out)
{
    // The names read by all runs together: one run that reads a name is enough for it to count as
    // used.
    std::set<std::wstring> read;
    for (const ControlRun& run : runs)
        read.insert(run.variablesRead.begin(), run.variablesRead.end());
    // The designation of a machine that no run served is read by no run
    // here, but is no misspelling either.
    const std::wstring anyDesignation = processvar::machineDesignation(0);
    const std::wstring designationStart = anyDesignation.substr(0, anyDesignation.size() - 2);
    for (const std::wstring& name : file.names) {
        const bool isDesignation = name.starts_with(designationStart) && name.ends_with(L">");
        // The match is exact, so a name in the wrong case goes on to the comparison and is warned
        // about with distance 0. If no run read anything, every name is skipped; min_element would
        // otherwise return the end, which is dereferenced below.
        if (read.contains(name) || isDesignation || name == processvar::OcxName || read.empty())
            continue;
        const auto closest = std::min_element(read.begin(), read.end(), [&](const auto& a, const auto& b) {
            return editDistance(a, name) < editDistance(b, name);
        });
        // Up to three edits count as a misspelling. Two swapped neighbouring letters cost two, so
        // such a slip still gets a suggestion.
        if (editDistance(*closest, name) <= 3)
            out.warning("variables-unknown-name", inQuotes(name) + " is never read by the control; did you mean " +
                                                      inQuotes(*closest) + meaningOf(*closest) + "?");
        else
            out.note("variables-unused", inQuotes(name) + " is never read by the control");
    }
    // A failure the control reported right after a read: it could not use
    // the value. Told once for each variable.
    std::set<std::wstring> told;
    for (const ControlRun& run : runs) {
        for (const ReportMade& report : run.reports) {
            // The insert both tests and records: it fails for a variable already told, so the
            // first report across the runs is the one shown. Reports that followed no read are
            // skipped before they reach the set.
            if (report.afterReadOf.empty() || !told.insert(report.afterReadOf).second)
                continue;
            // The store may hold no value for a variable the control read; the message then says
            // "nothing".
            const std::optional<Variant> value = file.store.value(report.afterReadOf);
            out.error("variables-conversion", inQuotes(report.afterReadOf) + meaningOf(report.afterReadOf) + " holds " +
                                                  (value ? describe(*value) : std::string("nothing")) +
                                                  ", which the control cannot use: " + toUtf8(report.description) +
                                                  " (reported under " + toUtf8(report.procName) + ")");
        }
    }
}

} // namespace quorant::check
