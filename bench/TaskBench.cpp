// The frame-task machinery on its own, in an otherwise empty scene: a task started, suspended once
// and resumed; a thousand waits resumed on every frame; a task that awaits another. The empty
// engine frame of IdleFrameBench is the reference each is read against.
#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "BenchScenes.h"

namespace {

using bench_support::AllocationTally;

engine::FrameTask suspendOnce() { co_await engine::waitUntil([] { return true; }); }

engine::FrameTask awaitInner() { co_await suspendOnce(); }

engine::FrameTask waitEveryFrame() {
  for (;;) co_await engine::waitUntil([] { return true; });
}

// One iteration: the task starts, runs to its wait, and the next frame resumes it to its end.
void BM_TaskStartSuspendResume(benchmark::State& state) {
  bench_support::EmptyEngine engine;
  AllocationTally tally;
  for (auto _ : state) {
    tally.begin();
    engine.owner->startTask(suspendOnce());
    engine.runtime.runFrame();
    tally.end();
  }
  tally.report(state);
}
BENCHMARK(BM_TaskStartSuspendResume);

// One iteration is one frame that resumes every one of the waiting tasks, each then waiting again.
void BM_ConcurrentWaitsResumedPerFrame(benchmark::State& state) {
  bench_support::EmptyEngine engine;
  const auto waits = state.range(0);
  for (std::int64_t i = 0; i < waits; ++i) engine.owner->startTask(waitEveryFrame());
  AllocationTally tally;
  for (auto _ : state) {
    tally.begin();
    engine.runtime.runFrame();
    tally.end();
  }
  tally.report(state);
  state.SetItemsProcessed(state.iterations() * waits);
}
BENCHMARK(BM_ConcurrentWaitsResumedPerFrame)->Arg(1000);

// As the first, with the wait one task further in: the outer task goes on when the inner one returns.
void BM_TaskAwaitingTask(benchmark::State& state) {
  bench_support::EmptyEngine engine;
  AllocationTally tally;
  for (auto _ : state) {
    tally.begin();
    engine.owner->startTask(awaitInner());
    engine.runtime.runFrame();
    tally.end();
  }
  tally.report(state);
}
BENCHMARK(BM_TaskAwaitingTask);

}  // namespace
