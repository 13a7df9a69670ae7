// The set-ups of BenchScenes.h, kept out of the benchmark files so that each of them says only what
// it measures.
#include "BenchScenes.h"

#include "app/Scenes.h"
#include "platform/engine/SceneObject.h"

namespace bench_support {

const engine::ScriptType& TaskOwner::type() const {
  static const engine::ScriptType scriptType = engine::ScriptTypeBuilder<TaskOwner>("TaskOwner").build();
  return scriptType;
}

EmptyEngine::EmptyEngine() {
  runtime.addScene(0, [this](engine::Scene& scene) { owner = &scene.root().addChild("owner").addScript<TaskOwner>(); });
  runtime.loadSceneNow(0);
  runtime.runFrame();
}

std::unique_ptr<testing_support::RunningApp> mainSceneAfterRoad(testing_support::ServiceSettings settings) {
  testing_support::resetSharedState();
  auto app = std::make_unique<testing_support::RunningApp>(std::move(settings));
  host::addScenes(app->runtime(), app::definition());
  app->runtime().loadSceneNow(2);
  app->runFor(15);
  return app;
}

AdsDemo& controller(testing_support::RunningApp& app) { return *app.scene().findScript<AdsDemo>(); }

void showPanel(testing_support::RunningApp& app, const std::string& panel, int settleFrames) {
  controller(app).Back(&app.object(panel));
  app.frames(settleFrames);
  // What the panel wrote is not part of what an idle frame costs.
  app.clearTrace();
}

}  // namespace bench_support
