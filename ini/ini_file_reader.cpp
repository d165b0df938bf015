#include "ini/ini_file_reader.h"

#include "host/failure.h"
#include "ini/byte_search.h"
#include "ini/ini_line.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace quorant {

namespace {

constexpr std::size_t ChunkSize = 64 * 1024;

// Splits the text into lines as its chunks arrive; a line, and a CR LF, may
// straddle two chunks.
class LineSplitter {
public:
    // capacity: the most lines a text may have; one more throws Failure 9.
    LineSplitter(std::vector<std::size_t>& lineEnds, IniIndex& index, std::size_t capacity)
        : lineEnds_(lineEnds), index_(index), capacity_(capacity)
    {
    }

    // Splits text from offset from on; what lies before is split already.
    void split(std::string_view text, std::size_t from);
    // A last line without terminator is a line all the same.
    void finish(std::size_t size)
    {
        if (inLine_)
            endLine(size);
    }

private:
    void beginLine(char first, std::size_t at)
    {
        if (lineEnds_.size() == capacity_)
            throw Failure::runtime(errors::SubscriptOutOfRange);
        if (ini_line::endsSection(first))
            index_.noteSectionBreak(lineEnds_.size(), at);
        inLine_ = true;
    }
    void endLine(std::size_t at)
    {
        lineEnds_.push_back(at);
        inLine_ = false;
    }

    std::vector<std::size_t>& lineEnds_;
    IniIndex& index_;
    std::size_t capacity_;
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
            beginLine(*position, static_cast<std::size_t>(position - base));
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
    // Sixteen bytes at a time, first through a cheap test for any byte below
    // 14 (CR is 13, LF 10), which lets no terminator pass; only where it
    // finds one are the bytes compared with CR and LF.
    const auto terminators = [](std::uint64_t word) {
        return bytes8::equalTo(word, '\r') | bytes8::equalTo(word, '\n');
    };
    for (; end - position >= 16; position += 16) {
        const std::uint64_t first = bytes8::load(position);
        const std::uint64_t second = bytes8::load(position + 8);
        if ((bytes8::anyBelow(first, 14) | bytes8::anyBelow(second, 14)) == 0)
            continue;
        if (const std::uint64_t found = terminators(first); found != 0)
            return position + bytes8::firstMarked(found);
        if (const std::uint64_t found = terminators(second); found != 0)
            return position + 8 + bytes8::firstMarked(found);
    }
    for (; end - position >= 8; position += 8)
        if (const std::uint64_t found = terminators(bytes8::load(position)); found != 0)
            return position + bytes8::firstMarked(found);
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
    LineSplitter splitter(ini.IniLineEnds, ini.IniLookupIndex, IniState::Capacity);
    // Read into a chunk of its own rather than into a grown text, which
    // would first be filled with zeros; the chunk is made once, not per load.
    std::vector<char>& chunk = ini.IniReadChunk;
    chunk.resize(ChunkSize);
    for (;;) {
        const std::size_t got = file.read(std::span<char>(chunk.data(), ChunkSize));
        if (got == 0)
            break;
        const std::size_t before = text.size();
        text.append(chunk.data(), got);
        splitter.split(text, before);
    }
    splitter.finish(text.size());
    return static_cast<std::int16_t>(ini.IniLineEnds.size());
}

std::vector<std::size_t> iniLineEnds(std::string_view text)
{
    std::vector<std::size_t> ends;
    IniIndex unused;
    LineSplitter splitter(ends, unused, std::numeric_limits<std::size_t>::max());
    splitter.split(text, 0);
    splitter.finish(text.size());
    return ends;
}

} // namespace quorant
