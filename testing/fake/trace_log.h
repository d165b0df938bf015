#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quorant {

class Variant;

namespace fake {

// A value in a trace record. Strings are UTF-8.
using TraceValue = std::variant<std::nullptr_t, bool, std::int64_t, float, double, std::string>;

struct TraceField {
    std::string key;
    TraceValue value;

    bool operator==(const TraceField&) const = default;
};

// One call that the control made on the simulated world.
struct TraceRecord {
    std::string call;
    std::vector<TraceField> fields;

    // The value of the field of that name; null when there is none.
    TraceValue field(std::string_view key) const;
    // The field's text; "" when there is none or it is no string.
    std::string text(std::string_view key) const;
    bool failed() const { return field("failed") == TraceValue(true); }

    bool operator==(const TraceRecord&) const = default;
};

// The value as the control passed it: integers of every width as integers,
// a 32-bit float as a float, the empty and the null value as null.
TraceValue traceValue(const Variant& value);
TraceValue traceValue(std::wstring_view text);

// The calls in the order in which they happened.
class TraceLog {
public:
    void add(TraceRecord record) { records_.push_back(std::move(record)); }
    // A failing call is traced all the same, marked "failed": true.
    void add(TraceRecord record, bool failed);

    const std::vector<TraceRecord>& records() const noexcept { return records_; }
    // Hands over what was recorded so far and starts afresh.
    std::vector<TraceRecord> take() { return std::exchange(records_, {}); }

    // The calls of that name ("report", say) in their order, from the
    // record at from on; and how many there are.
    std::vector<TraceRecord> calls(std::string_view call, std::size_t from = 0) const;
    std::size_t count(std::string_view call) const;

private:
    std::vector<TraceRecord> records_;
};

} // namespace fake
} // namespace quorant
