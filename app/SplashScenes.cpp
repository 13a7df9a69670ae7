// The two splash screens: the app's emblem and name, then the catalogue's promise. Their scripts
// carry the app on to the main scene; nothing reads their content.
#include "app/InertScripts.h"
#include "app/LayoutKit.h"
#include "app/LocalizedLabel.h"
#include "app/Scenes.h"
#include "app/Splash.h"
#include "app/Splash1.h"
#include "app/load_notad.h"
#include "platform/engine/Scene.h"

namespace app {
namespace {
constexpr std::string_view kAppName = "Block Mods & Skins";
}

void layOutFirstSplash(engine::Scene& scene) {
  auto& canvas = scene.root();
  canvas.addImage({18, 24, 33, 255});
  canvas.addScript<Splash>();
  canvas.addScript<sp>();
  canvas.addScript<MyAppStart>();
  canvas.addScript<load_notad>();
  layout::picture(canvas, "splashEmblem", "splash/emblem.png", {280, 280}, {0, 120, 0});
  layout::label(canvas, "splashTitle", std::string(kAppName), {500, 60}, {0, -70, 0}, 40).style(40, engine::TextAlignment::Centre, true);
  layout::label(canvas, "splashSubtitle", "", {500, 40}, {0, -125, 0}, 24, layout::kTextMuted)
      .object()
      .addScript<LocalizedLabel>(app::LocalizedText{"Mods and skins for Minecraft", "Моды и скины для Minecraft",
                                                    "Mods y skins para Minecraft", "Mods e skins para Minecraft",
                                                    "مودات ومظاهر شخصيات للعبة Minecraft"});
}

void layOutSecondSplash(engine::Scene& scene) {
  auto& canvas = scene.root();
  canvas.addImage({30, 58, 40, 255});
  canvas.addScript<Splash1>();
  canvas.addScript<ad>();
  canvas.addScript<load_scene>();
  canvas.addScript<ShowInterstitialScript>();
  layout::picture(canvas, "splashSkins", "splash/skins.png", {456, 72}, {0, 120, 0});
  auto& promise = layout::label(canvas, "splashPromise", "", {500, 60}, {0, -60, 0}, 34);
  promise.style(34, engine::TextAlignment::Centre, true);
  promise.object().addScript<LocalizedLabel>(
      app::LocalizedText{"3 mods · 5 skins", "3 мода · 5 скинов", "3 mods · 5 skins", "3 mods · 5 skins", "3 مودات · 5 مظاهر"});
  layout::label(canvas, "splashName", std::string(kAppName), {500, 40}, {0, -115, 0}, 24, layout::kTextMuted);
}

}  // namespace app
