// The app's scenes by build number: 0 and 1 are the splash screens, 2 the main scene.
#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace app {

void registerScenes(engine::Runtime& runtime);

void layOutFirstSplash(engine::Scene& scene);
void layOutSecondSplash(engine::Scene& scene);
void layOutMainScene(engine::Scene& scene);

}  // namespace app
