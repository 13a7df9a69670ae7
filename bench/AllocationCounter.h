// Counts the heap allocations of the whole benchmark binary (the global operator new is replaced in
// AllocationCounter.cpp), so that a benchmark can say how many one iteration of its loop made: an
// idle frame that allocates is a frame whose cost grows with the allocator's state.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench_support {

// Allocations made by this process so far, every thread together, and the bytes they asked for.
std::uint64_t allocationsSoFar();
std::uint64_t bytesAllocatedSoFar();

// Sums the allocations of the measured part of each iteration and reports them per iteration.
class AllocationTally {
 public:
  void begin() { started_ = allocationsSoFar(); }
  void end() { total_ += allocationsSoFar() - started_; }
  void report(benchmark::State& state) const {
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(total_), benchmark::Counter::kAvgIterations);
  }

 private:
  std::uint64_t started_{0};
  std::uint64_t total_{0};
};

}  // namespace bench_support
