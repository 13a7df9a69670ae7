// Reading a scene file whose unknown key holds a long list of empty objects: the time must grow
// with the list's length and no faster (the fitted complexity of the runs from 12,500 to 200,000
// objects, the largest about 800 KB, within the size a scene file may have).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "platform/engine/SceneJson.h"
#include "support/ScratchDirectory.h"

namespace {

void BM_ReadSceneWithALongList(benchmark::State& state) {
  const auto objects = static_cast<std::size_t>(state.range(0));
  const testing_support::ScratchDirectory scratch;
  const std::string path = scratch.path() + "/long.json";
  {
    std::string text = R"({"scene": 2, "unknown": [)";
    for (std::size_t i = 0; i < objects; ++i) text += i == 0 ? "{}" : ",{}";
    std::ofstream(path) << text << "]}";
  }
  for (auto _ : state) benchmark::DoNotOptimize(engine::readSceneJson(path));
  state.SetComplexityN(static_cast<benchmark::IterationCount>(objects));
}
BENCHMARK(BM_ReadSceneWithALongList)->RangeMultiplier(2)->Range(12'500, 200'000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

}  // namespace
