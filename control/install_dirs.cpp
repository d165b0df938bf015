#include "control/install_dirs.h"

#include "host/failure.h"
#include "host/text.h"
#include "platform/environment.h"

#include <cstddef>
#include <optional>
#include <unordered_set>
#include <utility>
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

// The rest of a row's value that is still in the text: it ends at `end`.
struct Insertion {
    std::size_t end;
    std::size_t row;
    std::size_t length; // of the row's value
};

// Where a scan starts: a row's value and the offset of a "$" in it.
using ScanState = std::pair<std::size_t, std::size_t>;

struct ScanStateHash {
    std::size_t operator()(const ScanState& s) const noexcept { return s.first * 1000003u ^ s.second; }
};

// The scan states met at each depth of nesting since the text below that
// depth was last read. The expansion is deterministic and reads only the
// innermost insertion until it reaches the text below it, so meeting a
// state again with nothing below it read means the same steps follow
// again and again without end.
class RepeatGuard {
public:
    // Text at this depth (-1: the text passed in) has been read: what was
    // met above it may now go differently.
    void read(std::ptrdiff_t depth)
    {
        while (static_cast<std::ptrdiff_t>(levels_.size()) > depth + 1) {
            for (const ScanState& state : levels_.back())
                met_.erase(state);
            levels_.pop_back();
        }
    }
    bool repeats(const ScanState& state) const { return met_.contains(state); }
    void meet(const ScanState& state, std::size_t depth)
    {
        if (levels_.size() <= depth)
            levels_.resize(depth + 1);
        levels_[depth].push_back(state);
        met_.insert(state);
    }

private:
    std::vector<std::vector<ScanState>> levels_;
    std::unordered_set<ScanState, ScanStateHash> met_;
};

// Depth of the innermost insertion that holds the position, -1 for none.
std::ptrdiff_t depthAt(const std::vector<Insertion>& open, std::size_t position)
{
    std::ptrdiff_t depth = static_cast<std::ptrdiff_t>(open.size()) - 1;
    while (depth >= 0 && open[static_cast<std::size_t>(depth)].end <= position)
        --depth;
    return depth;
}

} // namespace

std::wstring ExpandDirPlaceholders(const InstallDirTable& table, std::wstring s)
{
    // Insertions that hold the scan position, outermost first.
    std::vector<Insertion> open;
    RepeatGuard guard;
    std::size_t from = 0;
    std::size_t substitutions = 0;
    for (;;) {
        const std::size_t first = s.find(L'$', from);
        if (first == std::wstring::npos)
            return s;
        while (!open.empty() && open.back().end <= first)
            open.pop_back();
        const std::ptrdiff_t depth = static_cast<std::ptrdiff_t>(open.size()) - 1;
        guard.read(depth);
        const std::size_t second = s.find(L'$', first + 1);
        if (second == std::wstring::npos)
            return s;

        bool repeats = false;
        if (depth >= 0) {
            const Insertion& innermost = open.back();
            const ScanState state{innermost.row, innermost.length - (innermost.end - first)};
            repeats = guard.repeats(state);
            if (!repeats)
                guard.meet(state, static_cast<std::size_t>(depth));
        }
        const std::ptrdiff_t closingDepth = depthAt(open, second);
        guard.read(closingDepth);

        // Stopped at the placeholder whose value would begin the repeat, so a
        // value naming itself is left as "$Name$", not one round later.
        const auto row = matchingRow(table, std::wstring_view(s).substr(first + 1, second - first - 1));
        const std::size_t valueScan = row ? table[*row].Value.find(L'$') : std::wstring::npos;
        if (!row || repeats || (valueScan != std::wstring::npos && guard.repeats({*row, valueScan}))) {
            from = second + 1;
            continue;
        }

        const std::wstring& value = table[*row].Value;
        const std::size_t replaced = second - first + 1;
        if (s.size() - replaced + value.size() > MaxExpandedLength || substitutions == MaxSubstitutions)
            throw Failure::runtime(errors::OutOfStringSpace);
        s.replace(first, replaced, value);
        ++substitutions;
        open.resize(static_cast<std::size_t>(closingDepth + 1));
        for (Insertion& enclosing : open)
            enclosing.end = enclosing.end - replaced + value.size();
        open.push_back({first + value.size(), *row, value.size()});
        from = first;
    }
}

} // namespace quorant
