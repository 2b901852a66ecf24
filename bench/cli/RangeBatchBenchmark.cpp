#include "cli/RangeBatch.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

using namespace quarnel;

namespace {

constexpr int rowCount = 10'000;

// Scenarios around the worked examples, four rows at a time: most inputs
// intervals, some single numbers, every row computed.
std::string rangeRows() {
    std::string rows;
    for (int i = 0; i < rowCount / 4; ++i) {
        const std::string step = std::to_string(i % 90 + 10);
        rows += "9." + step + "..10." + step + ",0.65..0.8,1000,1500\n";
        rows += "25,0.7" + std::to_string(i % 10) + "..0.8,1100..1300,1200\n";
        rows += "12.5,0.8,1500,900\n";
        rows += "1..4,0.5..1,1255.68,0.5..2\n";
    }
    return rows;
}

// The whole --range --batch work on 10,000 rows in memory: reading the CSV,
// checking the bounds, both corners, and writing the CSV rows.
void rangeBatch10000(benchmark::State &state) {
    const std::string rows = rangeRows();
    {
        std::istringstream in(rows);
        std::ostringstream out;
        std::ostringstream errors;
        if (!cli::runRangeBatch(in, out, errors, {}).allComputed) {
            state.SkipWithError("a row was not computed");
        }
    }
    for (auto _ : state) {
        std::istringstream in(rows);
        std::ostringstream out;
        std::ostringstream errors;
        benchmark::DoNotOptimize(cli::runRangeBatch(in, out, errors, {}).allComputed);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(rangeBatch10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
