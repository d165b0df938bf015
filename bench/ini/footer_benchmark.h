/*
 * Runs one INI reader as a benchmark on every generated file shape and size. Registration during
 * static initialisation gives each run its name, its shape and the line counts as arguments. A run
 * then fetches its file, compares one untimed read with the expected values, and times the reads
 * that follow. The read callable takes a path and returns the footer's values, so opening, parsing
 * and lookup count as one measurement.
 */
#pragma once

#include "footer_lookups.h"

#include <benchmark/benchmark.h>

#include <string>

namespace quorant::bench {

// Times one side: loading the file and answering the footer's lookups,
// after checking once that the side finds what it should. beforeEach runs
// untimed before every iteration.
template <typename Read, typename BeforeEach>
void runFooterBenchmark(benchmark::State& state, IniShape shape, Read read, BeforeEach beforeEach)
{
    // range(0) is the line count that registerSide passed through Arg; a file not yet written is
    // generated here, outside the timed loop.
    const std::filesystem::path& file = benchIniFile(shape, static_cast<int>(state.range(0)));
    beforeEach(file);
    if (read(file) != expectedFooterValues()) {
        state.SkipWithError("the side does not find the footer's values");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        beforeEach(file);
        state.ResumeTiming();
        FooterValues values = read(file);
        // Without this the optimiser could drop the unused result and work that leads to it.
        benchmark::DoNotOptimize(values);
    }
}

template <typename Read> void runFooterBenchmark(benchmark::State& state, IniShape shape, Read read)
{
    const std::filesystem::path& file = benchIniFile(shape, static_cast<int>(state.range(0)));
    if (read(file) != expectedFooterValues()) {
        state.SkipWithError("the side does not find the footer's values");
        return;
    }
    for (auto _ : state) {
        FooterValues values = read(file);
        benchmark::DoNotOptimize(values);
    }
}

// A side runs as Side/Shape/lines on every shape and size.
using SideFunction = void (*)(benchmark::State&, IniShape);

inline bool registerSide(const char* side, SideFunction function)
{
    for (const IniShape shape : AllShapes) {
        const std::string name = std::string(side) + "/" + std::string(shapeName(shape));
        // The lambda copies function and shape because it runs long after this loop has ended.
        auto* benchmark = benchmark::RegisterBenchmark(
            name.c_str(), [function, shape](benchmark::State& state) { function(state, shape); });
        for (const int lines : LineCounts)
            benchmark->Arg(lines);
        benchmark->Unit(benchmark::kMicrosecond);
    }
    return true;
}

// The constant exists for its initialiser, which does the registering.
#define QUORANT_INI_BENCHMARK(function)                                                                                \
    [[maybe_unused]] const bool function##Registered = registerSide(#function, function)

} // namespace quorant::bench
