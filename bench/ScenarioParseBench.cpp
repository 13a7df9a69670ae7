// Parsing a long scenario: the time, which must grow with the number of lines and no faster (the
// fitted complexity of the runs from 1,000 to 100,000 lines), and the bytes allocated a parsed
// line, the file's text included, which tests/headless/ScenarioMemoryTest bounds.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "AllocationCounter.h"
#include "platform/host/Scenario.h"
#include "support/LongScenario.h"

namespace {

void BM_ParseLongScenario(benchmark::State& state) {
  const auto lines = static_cast<int>(state.range(0));
  const std::string text = testing_support::longScenario(lines);
  std::uint64_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string copy = text;
    state.ResumeTiming();
    const std::uint64_t before = bench_support::bytesAllocatedSoFar();
    auto parsed = host::parseScenario(std::move(copy));
    bytes += bench_support::bytesAllocatedSoFar() - before;
    if (!std::holds_alternative<host::Scenario>(parsed)) state.SkipWithError("the long scenario does not parse");
    benchmark::DoNotOptimize(parsed);
  }
  // The text's own bytes, copied outside the measure, are part of what the parsed scenario holds.
  state.counters["bytes_per_line"] = benchmark::Counter(
      static_cast<double>(bytes) / static_cast<double>(state.iterations()) / lines + static_cast<double>(text.size()) / lines);
  state.SetComplexityN(lines);
}
BENCHMARK(BM_ParseLongScenario)->RangeMultiplier(10)->Range(1000, 100'000)->Complexity(benchmark::oN);

}  // namespace
