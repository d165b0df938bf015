#pragma once

#include "footer_lookups.h"

#include <benchmark/benchmark.h>

namespace quorant::bench {

// Times one side: loading the file and answering the footer's lookups,
// after checking once that the side finds what it should. beforeEach runs
// untimed before every iteration.
template <typename Read, typename BeforeEach>
void runFooterBenchmark(benchmark::State& state, Read read, BeforeEach beforeEach)
{
    const std::filesystem::path& file = benchIniFile(static_cast<int>(state.range(0)));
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
        benchmark::DoNotOptimize(values);
    }
}

template <typename Read> void runFooterBenchmark(benchmark::State& state, Read read)
{
    const std::filesystem::path& file = benchIniFile(static_cast<int>(state.range(0)));
    if (read(file) != expectedFooterValues()) {
        state.SkipWithError("the side does not find the footer's values");
        return;
    }
    for (auto _ : state) {
        FooterValues values = read(file);
        benchmark::DoNotOptimize(values);
    }
}

// Every side runs on the file of 500 and of 5000 lines.
#define QUORANT_INI_BENCHMARK(function) BENCHMARK(function)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond)

} // namespace quorant::bench
