// What one frame of the main scene costs on the virtual clock, idle and while the install bar fills.
#include <benchmark/benchmark.h>

#include "app/AdsDemo.h"
#include "app/Scenes.h"
#include "support/AppFixture.h"

namespace {

void mainScene(testing_support::RunningApp& app) {
  testing_support::resetSharedState();
  host::addScenes(app.runtime(), app::definition());
  app.runtime().loadSceneNow(2);
  app.runFor(15);
}

void BM_IdleMainSceneFrame(benchmark::State& state) {
  testing_support::RunningApp app;
  mainScene(app);
  for (auto _ : state) app.frames(1);
}
BENCHMARK(BM_IdleMainSceneFrame);

void BM_FrameWhileTheBarFills(benchmark::State& state) {
  testing_support::RunningApp app;
  mainScene(app);
  auto* controller = app.scene().findScript<AdsDemo>();
  for (auto _ : state) {
    state.PauseTiming();
    controller->loadFile();
    app.clearTrace();
    state.ResumeTiming();
    app.frames(300);
  }
  state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_FrameWhileTheBarFills);

}  // namespace
