// A panel's first showing against its second, in a renderer that has drawn only the home panel so
// far, as a window that has just come up: without drawing ahead the first showing lays out and
// rasterises every text of the panel and decodes its pictures; drawn ahead on the loading panel, it
// should cost what the second does. Each iteration is one pair, first then second, on a fresh
// renderer and a fresh app; ten of them, since making the app (untimed) costs more than the pair.
// The counters give both and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchScenes.h"
#include "app/Scenes.h"
#include "platform/InstallPaths.h"
#include "platform/render/OffscreenCanvas.h"
#include "skins/SelectMod.h"

namespace {

double microsecondsOf(const std::chrono::steady_clock::duration& spent) {
  return std::chrono::duration<double, std::micro>(spent).count();
}

void BM_FirstVisitPaired(benchmark::State& state, const std::string& panel, bool drawnAhead) {
  double first = 0;
  double second = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh app as well: a text that a panel's scripts set as it is first shown is then new too.
    auto app = bench_support::mainSceneAfterRoad();
    state::SelectMod::MOD = 1;
    state::SelectMod::SKIN = 1;
    render::OffscreenCanvas canvas{std::string(platform::install_paths::assetsDir())};
    canvas.draw(app->scene(), {});
    if (drawnAhead) canvas.renderer().warmUp(app->scene(), std::chrono::seconds(60), app::textsAhead());
    bench_support::showPanel(*app, panel, 2);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    canvas.draw(app->scene(), {});
    const auto between = std::chrono::steady_clock::now();
    canvas.draw(app->scene(), {});
    const auto end = std::chrono::steady_clock::now();
    first += microsecondsOf(between - start);
    second += microsecondsOf(end - between);
  }
  const auto rounds = static_cast<double>(state.iterations());
  state.counters["first_us"] = first / rounds;
  state.counters["second_us"] = second / rounds;
  state.counters["first_over_second"] = first / second;
}

}  // namespace

BENCHMARK_CAPTURE(BM_FirstVisitPaired, mod_list_cold, std::string("s3"), false)->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_FirstVisitPaired, mod_list_ahead, std::string("s3"), true)->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_FirstVisitPaired, mod_page_cold, std::string("s5"), false)->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_FirstVisitPaired, mod_page_ahead, std::string("s5"), true)->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_FirstVisitPaired, skins_cold, std::string("s4"), false)->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_FirstVisitPaired, skins_ahead, std::string("s4"), true)->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_FirstVisitPaired, skin_page_cold, std::string("s7"), false)->Unit(benchmark::kMicrosecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_FirstVisitPaired, skin_page_ahead, std::string("s7"), true)->Unit(benchmark::kMicrosecond)->Iterations(10);
