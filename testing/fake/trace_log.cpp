/*
 * Turns the control's values into comparable trace values and stores and searches the recorded
 * calls. Searches return copies, so later additions do not disturb a result already fetched.
 */
#include "testing/fake/trace_log.h"

#include "host/text.h"
#include "host/variant.h"

namespace quorant::fake {

// Integers widen to one type, so a 16-bit 7 and a 32-bit 7 trace as equal, while float and double
// stay different alternatives and never compare equal.
TraceValue traceValue(const Variant& value)
{
    switch (value.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null: return nullptr;
    case Variant::Type::I2: return std::int64_t{value.get<std::int16_t>()};
    case Variant::Type::I4: return std::int64_t{value.get<std::int32_t>()};
    case Variant::Type::UI1: return std::int64_t{value.get<std::uint8_t>()};
    case Variant::Type::R4: return value.get<float>();
    case Variant::Type::R8: return value.get<double>();
    case Variant::Type::Bool: return value.get<bool>();
    case Variant::Type::String: return toUtf8(value.get<std::wstring>());
    }
    return nullptr;
}

TraceValue traceValue(std::wstring_view text) { return toUtf8(text); }

// The first field of that name wins. A field holding null cannot be told from an absent one.
TraceValue TraceRecord::field(std::string_view key) const
{
    for (const TraceField& f : fields)
        if (f.key == key)
            return f.value;
    return nullptr;
}

std::string TraceRecord::text(std::string_view key) const
{
    // Kept in a local because get_if returns a pointer into it.
    const TraceValue value = field(key);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

// A from beyond the last record yields an empty list. Positions noted before take() no longer fit,
// because it empties the log.
std::vector<TraceRecord> TraceLog::calls(std::string_view call, std::size_t from) const
{
    std::vector<TraceRecord> found;
    for (std::size_t i = from; i < records_.size(); ++i)
        if (records_[i].call == call)
            found.push_back(records_[i]);
    return found;
}

std::size_t TraceLog::count(std::string_view call) const
{
    std::size_t n = 0;
    for (const TraceRecord& record : records_)
        n += record.call == call ? 1 : 0;
    return n;
}

void TraceLog::add(TraceRecord record, bool failed)
{
    // A successful call gets no mark at all, rather than a false one, so its records compare equal
    // to those added without an outcome.
    if (failed)
        record.fields.push_back({"failed", true});
    add(std::move(record));
}

} // namespace quorant::fake
