/*
 * Writes trace records as JSON text straight to a stream, building no document in memory.
 * writeJsonLine walks the fields of a record, writeJsonValue picks the form by the type held in
 * the variant, and the text ends up in writeJsonString or writeNumber. None of them keeps state
 * between calls, so a caller can mix them with its own output on the same stream.
 */
#include "tools/sim/json_lines.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

namespace quorant::fake {

namespace {

template <typename Number> void writeNumber(std::ostream& out, Number value)
{
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) {
            out << "null";
            return;
        }
    }
    // std::to_chars ignores the locale, so the decimal sign stays a point whatever setlocale
    // chose. It writes no closing zero: the length comes from end.
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.write(buffer.data(), ec == std::errc() ? end - buffer.data() : 0);
}

} // namespace

void writeJsonString(std::ostream& out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out << '"';
    for (const char c : text) {
        switch (c) {
        case '"': out << "\\\""; break;
        case '\\': out << "\\\\"; break;
        case '\b': out << "\\b"; break;
        case '\f': out << "\\f"; break;
        case '\n': out << "\\n"; break;
        case '\r': out << "\\r"; break;
        case '\t': out << "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out << "\\u00" << Hex[(c >> 4) & 0xF] << Hex[c & 0xF];
            else
                out << c;
        }
    }
    out << '"';
}

void writeJsonValue(std::ostream& out, const TraceValue& value)
{
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // bool needs its own branch ahead of the numbers, because std::to_chars does not
            // accept it.
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                out << "null";
            else if constexpr (std::is_same_v<T, bool>)
                out << (v ? "true" : "false");
            else if constexpr (std::is_same_v<T, std::string>)
                writeJsonString(out, v);
            else
                writeNumber(out, v);
        },
        value);
}

void writeJsonLine(std::ostream& out, const TraceRecord& record)
{
    out << "{\"call\":";
    writeJsonString(out, record.call);
    // "call" is already written, so a comma can go before each field, the first included.
    for (const TraceField& field : record.fields) {
        out << ',';
        writeJsonString(out, field.key);
        out << ':';
        writeJsonValue(out, field.value);
    }
    out << "}\n";
}

} // namespace quorant::fake
