// The main scene: the controller, the fifteen full-screen panels and the notice above them. The
// panels open on s1; the controller moves between them. Each panel past the home panel carries a
// back-key script that returns to the panel it was reached from, always one earlier in the tree, so
// that one key press moves exactly one step.
#include <array>
#include <string>

#include "app/AdsDemo.h"
#include "app/Captions.h"
#include "app/LayoutKit.h"
#include "app/LocalizedLabel.h"
#include "app/Scenes.h"
#include "app/backAndroid1.h"
#include "app/load_notad.h"
#include "platform/engine/Scene.h"
#include "install/down.h"
#include "skins/SaveSkin.h"
#include "skins/SelectMod.h"

namespace app {
namespace {

using engine::SceneObject;

void caption(engine::Button& button, const LocalizedText& text) {
  button.object().children().front()->addScript<LocalizedLabel>(text);
}

engine::TextLabel& heading(SceneObject& panel, std::string name, const LocalizedText& text) {
  auto& title = layout::label(panel, std::move(name), "", {500, 70}, {0, 400, 0}, 40);
  title.style(40, engine::TextAlignment::Centre, true);
  title.object().addScript<LocalizedLabel>(text);
  return title;
}

engine::Button& navigationButton(SceneObject& panel, std::string name, const LocalizedText& text, float y) {
  auto& button = layout::button(panel, std::move(name), "", {400, 84}, {0, y, 0});
  caption(button, text);
  return button;
}

}  // namespace

void layOutMainScene(engine::Scene& scene) {
  auto& canvas = scene.root();
  auto& controllerObject = canvas.addChild("Controller");
  auto& controller = controllerObject.addScript<AdsDemo>();
  controllerObject.addScript<load_notad>();

  std::array<SceneObject*, 15> panels{};
  for (std::size_t i = 0; i < panels.size(); ++i) {
    panels[i] = &layout::panel(canvas, "s" + std::to_string(i + 1));
    if (i > 0) panels[i]->setActive(false);
  }
  auto [s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14, s15] = panels;
  controller.s1 = s1;
  controller.s2 = s2;
  controller.s3 = s3;
  controller.s4 = s4;
  controller.s5 = s5;
  controller.s6 = s6;
  controller.s7 = s7;
  controller.s8 = s8;
  controller.s9 = s9;
  controller.s10 = s10;
  controller.s11 = s11;
  controller.s12 = s12;
  controller.s13 = s13;
  controller.s14 = s14;
  controller.s15 = s15;

  std::array<SaveSkin*, 5> skinSavers{};
  const auto backTo = [&panels](SceneObject& panel, SceneObject* target) {
    auto& back = panel.addScript<backAndroid1>();
    back.wirePanels(panels);
    back.NumberScene = target;
  };

  // s1: the start panel while consent and advertising are set up.
  layout::picture(*s1, "startEmblem", "splash/emblem.png", {220, 220}, {0, 120, 0});
  layout::label(*s1, "startName", "Block Mods & Skins", {500, 60}, {0, -40, 0}, 36).style(36, engine::TextAlignment::Centre, true);
  layout::label(*s1, "startLoading", "", {500, 40}, {0, -100, 0}, 24, layout::kTextMuted)
      .object()
      .addScript<LocalizedLabel>(captions::loading);

  // s2: home.
  auto& home = *s2;
  home.addScript<SelectMod>();
  layout::picture(home, "homeEmblem", "splash/emblem.png", {180, 180}, {0, 250, 0});
  layout::label(home, "homeName", "Block Mods & Skins", {500, 60}, {0, 120, 0}, 36).style(36, engine::TextAlignment::Centre, true);
  navigationButton(home, "homeMods", captions::mods, 0).bind(controller, "LoadScene", s3);
  navigationButton(home, "homeSkins", captions::skins, -110).bind(controller, "LoadScene", s4);

  // s3: the mod list.
  heading(*s3, "modsTitle", captions::mods);
  backTo(*s3, s2);
  auto& modPicker = s3->addScript<SelectMod>();
  const std::array modNames{ModConfig::ModName1EN, ModConfig::ModName2EN, ModConfig::ModName3EN};
  for (std::size_t i = 0; i < modNames.size(); ++i) {
    auto& button = layout::button(*s3, "mod" + std::to_string(i + 1) + "Button", std::string(modNames[i]), {440, 96},
                                  {0, 200 - 130 * static_cast<float>(i), 0});
    button.bind(modPicker, "mod" + std::to_string(i + 1));
    button.bind(controller, "LoadScene", s5);
  }

  // s4: the skin list.
  heading(*s4, "skinsTitle", captions::skins);
  backTo(*s4, s2);
  auto& skinPicker = s4->addScript<SelectMod>();
  const std::array skinCaptions{captions::skin1, captions::skin2, captions::skin3, captions::skin4, captions::skin5};
  const std::array skinPanels{s7, s8, s9, s10, s11};
  for (std::size_t i = 0; i < skinCaptions.size(); ++i) {
    auto& button = navigationButton(*s4, "skin" + std::to_string(i + 1) + "Button", skinCaptions[i],
                                    250 - 110 * static_cast<float>(i));
    button.bind(skinPicker, "skin" + std::to_string(i + 1));
    button.bind(controller, "LoadScene", skinPanels[i]);
  }

  // s5: a mod's page; s6: its preview.
  backTo(*s5, s3);
  navigationButton(*s5, "modInstall", captions::install, -300).bind(controller, "LoadingFile");
  navigationButton(*s5, "modPreview", captions::preview, -400).bind(controller, "LoadScene", s6);
  backTo(*s6, s5);
  navigationButton(*s6, "previewBack", captions::back, -400).bind(controller, "Back", s5);

  // s7 to s11: the skins, each saved through a video (s14) or at once by its panel's SaveSkin, which
  // shows its own notice; s14: a skin's second panel, where a video pays for the save.
  for (std::size_t i = 0; i < skinPanels.size(); ++i) {
    SceneObject& panel = *skinPanels[i];
    const std::string number = std::to_string(i + 1);
    backTo(panel, s4);
    heading(panel, "skin" + number + "Title", skinCaptions[i]);
    navigationButton(panel, "skin" + number + "Save", captions::saveToGallery, -200).bind(controller, "LoadScene", s14);
    auto& saver = panel.addScript<SaveSkin>();
    navigationButton(panel, "skin" + number + "SaveNow", captions::saveNow, -300)
        .bind(saver, "SaveSkinToGallery" + number);
    skinSavers[i] = &saver;
  }
  backTo(*s14, s4);
  layout::label(*s14, "skinVideoPrompt", "", {480, 120}, {0, 120, 0}, 30).object().addScript<LocalizedLabel>(captions::watchToSave);
  navigationButton(*s14, "skinWatchVideo", captions::watchVideo, -100).bind(controller, "showRewardedVideo");
  navigationButton(*s14, "skinBack", captions::back, -210).bind(controller, "BackSkin");

  // s15: an install waits for a video; s12: the bar fills; s13: the mod is ready.
  backTo(*s15, s5);
  layout::label(*s15, "installVideoPrompt", "", {480, 120}, {0, 120, 0}, 30).object().addScript<LocalizedLabel>(captions::watchToInstall);
  navigationButton(*s15, "installWatchVideo", captions::watchVideo, -100).bind(controller, "showRewardedVideo");
  navigationButton(*s15, "installBack", captions::back, -210).bind(controller, "Back", s5);

  backTo(*s12, s5);
  layout::label(*s12, "installPreparing", "", {480, 60}, {0, 150, 0}, 30).object().addScript<LocalizedLabel>(captions::preparing);
  layout::block(*s12, "installBarTrack", layout::kCard, {440, 36}, {0, 40, 0}, 18);
  auto& bar = layout::block(*s12, "installBar", {186, 179, 47, 255}, {440, 36}, {0, 40, 0}, 18);
  bar.setFillMode(engine::FillMode::HorizontalFromLeft);
  bar.setFillAmount(0);
  controller.loadingImage = &bar;
  auto& installButton = layout::button(*s12, "installButton", "···", {400, 84}, {0, -100, 0});
  installButton.bind(controller, "LoadingFile");
  controller.btnInstall = &installButton;
  controller.btnText = installButton.object().children().front()->label();

  backTo(*s13, s5);
  heading(*s13, "readyTitle", captions::ready);
  auto& exporter = s13->addScript<down>();
  navigationButton(*s13, "readyExport", captions::openInGame, 0).bind(exporter, "OpenFile1");

  // The notice, above every panel.
  auto& notice = layout::label(canvas, "toast", "", {420, 64}, {0, 300, 0}, 26);
  notice.object().addImage({0, 0, 0, 200}).setCornerRadius(32);
  notice.object().setActive(false);
  controller.toast = &notice;
  // The skin panels' own notice, in the same place: a save shows one of the two, never both.
  auto& skinNotice = layout::label(canvas, "skinToast", "", {420, 64}, {0, 300, 0}, 26);
  skinNotice.object().addImage({0, 0, 0, 200}).setCornerRadius(32);
  skinNotice.object().setActive(false);
  for (SaveSkin* saver : skinSavers) saver->toast = &skinNotice;
}

}  // namespace app
