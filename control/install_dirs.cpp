#include "control/install_dirs.h"

#include "host/failure.h"
#include "host/text.h"
#include "platform/environment.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quorant {

void ReadInstallDir(InstallDirTable& table, Environment& environment, std::int16_t row)
{
    InstallDir& dir = table.at(static_cast<std::size_t>(row - 1));
    if (dir.VarName.empty())
        return;
    std::wstring buffer(EnvironmentBufferSize, L' ');
    const std::size_t length = environment.getVariable(dir.VarName, buffer);
    if (length == 0 || length >= EnvironmentBufferSize)
        return;
    dir.Value = buffer.substr(0, length);
}

namespace {

std::optional<std::size_t> matchingRow(const InstallDirTable& table, std::wstring_view name)
{
    for (std::size_t row = 0; row < table.size(); ++row)
        if (equalsIgnoringCase(table[row].VarName, name))
            return row;
    return std::nullopt;
}

// A stretch of the text that a row's value put there, [begin, end).
struct Insertion {
    std::size_t end;
    std::size_t row;
};

} // namespace

std::wstring ExpandDirPlaceholders(const InstallDirTable& table, std::wstring s)
{
    // Insertions that enclose the scan position, outermost first.
    std::vector<Insertion> open;
    std::size_t from = 0;
    std::size_t substitutions = 0;
    for (;;) {
        const std::size_t first = s.find(L'$', from);
        if (first == std::wstring::npos)
            return s;
        const std::size_t second = s.find(L'$', first + 1);
        if (second == std::wstring::npos)
            return s;
        while (!open.empty() && open.back().end <= first)
            open.pop_back();

        const auto row = matchingRow(table, std::wstring_view(s).substr(first + 1, second - first - 1));
        // Only a placeholder wholly inside its own row's insertion repeats:
        // expanding it would produce it again. One that reaches past the
        // insertion takes up text from outside, which runs out.
        const bool cycle = row && std::any_of(open.begin(), open.end(),
                                              [&](const Insertion& i) { return i.row == *row && second < i.end; });
        if (!row || cycle) {
            from = second + 1;
            continue;
        }

        const std::wstring& value = table[*row].Value;
        const std::size_t replaced = second - first + 1;
        if (s.size() - replaced + value.size() > MaxExpandedLength || substitutions == MaxSubstitutions)
            throw Failure::runtime(errors::OutOfStringSpace);
        s.replace(first, replaced, value);
        ++substitutions;
        const std::size_t insertedEnd = first + value.size();
        for (Insertion& enclosing : open)
            enclosing.end =
                enclosing.end > second ? enclosing.end - replaced + value.size() : std::max(enclosing.end, insertedEnd);
        open.push_back({insertedEnd, *row});
        from = first;
    }
}

} // namespace quorant
