// One idle frame of the main scene on every still panel, in time and heap allocations, against a
// frame of an engine whose scene is empty: what the app's placed scripts and services add to a frame
// in which nothing happens. An idle frame should allocate nothing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BenchScenes.h"
#include "skins/SelectMod.h"

namespace {

using bench_support::AllocationTally;

template <class Frame>
void measureFrames(benchmark::State& state, Frame&& frame) {
  AllocationTally tally;
  for (auto _ : state) {
    tally.begin();
    frame();
    tally.end();
  }
  tally.report(state);
}

void BM_EmptyEngineFrame(benchmark::State& state) {
  bench_support::EmptyEngine engine;
  measureFrames(state, [&] { engine.runtime.runFrame(); });
}
BENCHMARK(BM_EmptyEngineFrame);

// The panel the start-up road ends on, as the road left it.
void BM_IdleMainSceneFirstPanel(benchmark::State& state) {
  auto app = bench_support::mainSceneAfterRoad();
  app->frames(600);
  app->clearTrace();
  measureFrames(state, [&] { app->runtime().runFrame(); });
}
BENCHMARK(BM_IdleMainSceneFirstPanel);

// `skin` is the chosen skin while the panel is shown, 0 for the panels that do not depend on it.
void stillPanel(benchmark::State& state, const std::string& panel, int skin) {
  auto app = bench_support::mainSceneAfterRoad();
  state::SelectMod::SKIN = skin;
  bench_support::showPanel(*app, panel);
  measureFrames(state, [&] { app->runtime().runFrame(); });
}

// Every panel, then the skin panels and the skin's video panel with each skin chosen, as a skin
// card leaves them.
[[maybe_unused]] const bool registered = [] {
  for (int panel = 1; panel <= 15; ++panel) {
    const std::string name = "s" + std::to_string(panel);
    benchmark::RegisterBenchmark(("BM_IdleStillPanel/" + name).c_str(), stillPanel, name, 0);
  }
  for (int skin = 1; skin <= 5; ++skin) {
    const std::string own = "s" + std::to_string(6 + skin);
    benchmark::RegisterBenchmark(("BM_IdleStillPanel/" + own + "_skin" + std::to_string(skin)).c_str(), stillPanel, own,
                                 skin);
    benchmark::RegisterBenchmark(("BM_IdleStillPanel/s14_skin" + std::to_string(skin)).c_str(), stillPanel,
                                 std::string("s14"), skin);
  }
  return true;
}();

}  // namespace
