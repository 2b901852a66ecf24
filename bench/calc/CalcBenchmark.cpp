#include "calc/NumberText.h"
#include "calc/SpeedComputation.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace quarnel;

namespace {

void wholeComputation(benchmark::State &state) {
    const BrakingTexts texts = {"10", "0.7", "1000", "1500"};
    for (auto _ : state) {
        benchmark::DoNotOptimize(computeSpeed(texts, DecimalSeparator{}));
    }
}
BENCHMARK(wholeComputation);

// "1.234567890123…": valid, within range, and every digit significant, so
// that texts beyond the kept digits take the long way through the C library.
std::string digitText(std::size_t length) {
    std::string text = "1.";
    for (std::size_t i = 2; i < length; ++i) {
        text.push_back(static_cast<char>('0' + i % 10));
    }
    return text;
}

void textToNumberByLength(benchmark::State &state) {
    const std::string text = digitText(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(textToNumber(text, DecimalSeparator{}));
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(textToNumberByLength)->RangeMultiplier(8)->Range(8, 1 << 20)->Complexity(benchmark::oN);

void numberToTextShort(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(numberToText(14.35, DecimalSeparator{}));
    }
}
BENCHMARK(numberToTextShort);

} // namespace

BENCHMARK_MAIN();
