#include "testing/fake/trace_log.h"

#include "host/text.h"
#include "host/variant.h"

namespace quorant::fake {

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

TraceValue TraceRecord::field(std::string_view key) const
{
    for (const TraceField& f : fields)
        if (f.key == key)
            return f.value;
    return nullptr;
}

void TraceLog::add(TraceRecord record, bool failed)
{
    if (failed)
        record.fields.push_back({"failed", true});
    add(std::move(record));
}

} // namespace quorant::fake
