#include "apps/check/variables_analysis.h"

#include "apps/check/call_journal.h"
#include "apps/check/report.h"
#include "host/failure.h"
#include "host/text.h"

#include <quorant/process_variable_names.h>
#include <quorant/process_variable_store.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace quorant::check {

namespace {

const char* conversionName(Conversion conversion)
{
    switch (conversion) {
    case Conversion::Int16: return "a 16-bit integer";
    case Conversion::String: return "a text";
    case Conversion::Boolean: return "a boolean";
    }
    return "";
}

void convert(const Variant& value, Conversion conversion)
{
    switch (conversion) {
    case Conversion::Int16: (void)value.toInt16(); return;
    case Conversion::String: (void)value.toString(); return;
    case Conversion::Boolean: (void)value.toBool(); return;
    }
}

// Edits (insert, delete, replace) from a to b, letter case ignored.
std::size_t editDistance(const std::wstring& a, const std::wstring& b)
{
    const std::wstring x = upperCase(a);
    const std::wstring y = upperCase(b);
    std::vector<std::size_t> row(y.size() + 1);
    for (std::size_t j = 0; j <= y.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= x.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= y.size(); ++j) {
            const std::size_t above = row[j];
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
    count = std::min(count, text.size());
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(count);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), end, '\n'));
    const std::size_t lineStart = count == 0 ? std::string::npos : text.rfind('\n', count - 1);
    const std::size_t column = lineStart == std::string::npos ? count : count - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

const std::vector<ReadVariable>& fixedReadVariables()
{
    static const std::vector<ReadVariable> variables = {
        {processvar::MachineNumber, Conversion::Int16, "the machine number"},
        {processvar::MachineCount, Conversion::Int16, "the machine count"},
        {processvar::Resolution, Conversion::Int16, "the screen width"},
        {processvar::ArabicClient, Conversion::Boolean, "the Arabic layout"},
    };
    return variables;
}

std::optional<ProcessVariableStore> analyseVariablesFile(const std::filesystem::path& file, Section& out)
{
    out.fact("file", file.string());
    std::error_code noError;
    if (std::filesystem::is_directory(file, noError)) {
        out.error("variables-unreadable",
                  file.string() + " is a folder, not a variables file; the viewer does not start without one");
        return std::nullopt;
    }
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
    const std::optional<ProcessVariableStore> store = readVariablesFile(file, error);
    if (!store) {
        out.error("variables-form", error + "; the viewer does not start");
        return std::nullopt;
    }

    std::vector<ReadVariable> read = fixedReadVariables();
    int count = 0;
    if (const std::optional<Variant> value = store->value(processvar::MachineCount)) {
        try {
            count = value->toInt16();
        } catch (const Failure&) {
        }
    }
    for (int machine = 1; machine <= std::max(count, 1); ++machine)
        read.push_back({processvar::machineDesignation(static_cast<std::int16_t>(machine)), Conversion::String,
                        "a machine's designation"});
    if (const std::optional<Variant> value = store->value(processvar::MachineNumber)) {
        try {
            const int own = value->toInt16();
            if (own < 1 || own > count)
                read.push_back({processvar::machineDesignation(static_cast<std::int16_t>(own)), Conversion::String,
                                "a machine's designation"});
        } catch (const Failure&) {
        }
    }

    out.fact("variables", std::to_string(document.size()));
    for (const auto& [utf8Name, ignored] : document.items()) {
        const std::wstring name = fromUtf8(utf8Name);
        const bool known = std::any_of(read.begin(), read.end(), [&](const ReadVariable& v) { return v.name == name; });
        // The designation of a machine the count does not reach is read by
        // no control, but is no misspelling either.
        const std::wstring anyDesignation = processvar::machineDesignation(0);
        const bool isDesignation =
            name.starts_with(anyDesignation.substr(0, anyDesignation.size() - 2)) && name.ends_with(L">");
        if (known || isDesignation || name == processvar::OcxName)
            continue;
        const auto closest =
            std::min_element(read.begin(), read.end(), [&](const ReadVariable& a, const ReadVariable& b) {
                return editDistance(a.name, name) < editDistance(b.name, name);
            });
        if (editDistance(closest->name, name) <= 3)
            out.warning("variables-unknown-name", inQuotes(name) + " is never read by the control; did you mean " +
                                                      inQuotes(closest->name) + " (" + closest->meaning + ")?");
        else
            out.note("variables-unused", inQuotes(name) + " is never read by the control");
    }
    for (const ReadVariable& variable : read) {
        const std::optional<Variant> value = store->value(variable.name);
        if (!value)
            continue;
        try {
            convert(*value, variable.conversion);
        } catch (const Failure& failure) {
            out.error("variables-conversion", inQuotes(variable.name) + " (" + variable.meaning + ") holds " +
                                                  describe(*value) + ", which does not convert to " +
                                                  conversionName(variable.conversion) + " (" +
                                                  toUtf8(failure.description()) + ")");
        }
    }
    return store;
}

} // namespace quorant::check
