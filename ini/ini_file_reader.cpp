#include "ini/ini_file_reader.h"

#include "host/failure.h"
#include "ini/byte_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace quorant {

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

// Splits the text into lines as its chunks arrive; a line, and a CR LF, may
// straddle two chunks.
class LineSplitter {
public:
    LineSplitter(std::vector<std::size_t>& lineEnds, IniIndex& index) : lineEnds_(lineEnds), index_(index) {}

    // Splits text from offset from on; what lies before is split already.
    void split(std::string_view text, std::size_t from);
    // A last line without terminator is a line all the same.
    void finish(std::size_t size)
    {
        if (inLine_)
            endLine(size);
    }

private:
    void beginLine(char first)
    {
        if (lineEnds_.size() == IniState::Capacity)
            throw Failure::runtime(errors::SubscriptOutOfRange);
        if (first == '[')
            index_.noteSectionBreak(lineEnds_.size());
        inLine_ = true;
    }
    void endLine(std::size_t at)
    {
        lineEnds_.push_back(at);
        inLine_ = false;
    }

    std::vector<std::size_t>& lineEnds_;
    IniIndex& index_;
    bool inLine_ = false;
    bool afterCarriageReturn_ = false; // an LF right here still belongs to the terminator
};

void LineSplitter::split(std::string_view text, std::size_t from)
{
    const char* const base = text.data();
    const char* const end = base + text.size();
    const char* position = base + from;
    while (position != end) {
        if (afterCarriageReturn_) {
            afterCarriageReturn_ = false;
            if (*position == '\n') {
                ++position;
                continue;
            }
        }
        if (!inLine_)
            beginLine(*position);
        const char* const terminator = findLineTerminator(position, end);
        if (terminator == end)
            return;
        endLine(static_cast<std::size_t>(terminator - base));
        afterCarriageReturn_ = *terminator == '\r';
        position = terminator + 1;
    }
}

} // namespace

const char* findLineTerminator(const char* position, const char* end) noexcept
{
    for (; end - position >= 8; position += 8) {
        const std::uint64_t word = bytes8::load(position);
        const std::uint64_t found = bytes8::equalTo(word, '\r') | bytes8::equalTo(word, '\n');
        if (found != 0)
            return position + bytes8::firstMarked(found);
    }
    while (position != end && *position != '\r' && *position != '\n')
        ++position;
    return position;
}

std::int16_t readIniLines(InputFile& file, IniState& ini)
{
    std::string& text = ini.IniText;
    text.clear();
    ini.IniLineEnds.clear();
    ini.IniLookupIndex.clear();
    LineSplitter splitter(ini.IniLineEnds, ini.IniLookupIndex);
    // Read into a chunk of its own rather than into a grown text, which
    // would first be filled with zeros.
    const auto chunk = std::make_unique_for_overwrite<char[]>(ChunkSize);
    for (;;) {
        const std::size_t got = file.read(std::span<char>(chunk.get(), ChunkSize));
        if (got == 0)
            break;
        const std::size_t before = text.size();
        text.append(chunk.get(), got);
        splitter.split(text, before);
    }
    splitter.finish(text.size());
    return static_cast<std::int16_t>(ini.IniLineEnds.size());
}

} // namespace quorant
