// The floor: reading the file through the same adapter and splitting it
// into lines at CR, CR LF and LF with the reader's own search for line
// ends, nothing else.
#include "footer_benchmark.h"

#include "host/text.h"
#include "ini/ini_file_reader.h"
#include "platform/posix/posix_file_system.h"

#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace quorant::bench {
namespace {

// The buffers stay from one read to the next, as the reader's do.
struct SplitFile {
    std::string bytes;
    std::vector<std::string_view> lines;
};

void readLines(FileSystem& files, const std::wstring& fileName, SplitFile& split)
{
    constexpr std::size_t ChunkSize = 64 * 1024;
    const std::unique_ptr<InputFile> file = files.openForReading(fileName);
    split.bytes.clear();
    const auto chunk = std::make_unique_for_overwrite<char[]>(ChunkSize);
    for (;;) {
        const std::size_t got = file->read(std::span<char>(chunk.get(), ChunkSize));
        if (got == 0)
            break;
        split.bytes.append(chunk.get(), got);
    }
    split.lines.clear();
    const char* position = split.bytes.data();
    const char* const end = position + split.bytes.size();
    while (position != end) {
        const char* const terminator = findLineTerminator(position, end);
        split.lines.emplace_back(position, static_cast<std::size_t>(terminator - position));
        position = terminator;
        if (position != end)
            position += *position == '\r' && position + 1 != end && position[1] == '\n' ? 2 : 1;
    }
}

void Floor(benchmark::State& state, IniShape shape)
{
    const int lineCount = static_cast<int>(state.range(0));
    posix::PosixFileSystem files{posix::DriveMap{}};
    const std::wstring fileName = fromUtf8(benchIniFile(shape, lineCount).string());
    SplitFile split;
    readLines(files, fileName, split);
    if (split.lines.size() != static_cast<std::size_t>(lineCount)) {
        state.SkipWithError("the floor splits the file wrongly");
        return;
    }
    for (auto _ : state) {
        readLines(files, fileName, split);
        benchmark::DoNotOptimize(split.lines.data());
    }
}

} // namespace

QUORANT_INI_BENCHMARK(Floor);

} // namespace quorant::bench
