#include "skins/SaveSkin.h"

#include <string>

#include "catalog/ModConfig.h"
#include "catalog/NoticeTexts.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/AssetCopy.h"
#include "platform/services/Platform.h"
#include "platform/services/Storage.h"
#include "state/SharedState.h"

namespace {
constexpr std::string_view kAlbum = "Skins Minecraft";
constexpr std::string_view kPackageCopied = "furn.mcpack";
}  // namespace

const engine::ScriptType& SaveSkin::scriptType() {
  static const engine::ScriptType table = engine::ScriptTypeBuilder<SaveSkin>("SaveSkin")
                                              .handler("SaveSkinToGallery1", &SaveSkin::SaveSkinToGallery1)
                                              .handler("SaveSkinToGallery2", &SaveSkin::SaveSkinToGallery2)
                                              .handler("SaveSkinToGallery3", &SaveSkin::SaveSkinToGallery3)
                                              .handler("SaveSkinToGallery4", &SaveSkin::SaveSkinToGallery4)
                                              .handler("SaveSkinToGallery5", &SaveSkin::SaveSkinToGallery5)
                                              .handler("SaveSkinToGallery6", &SaveSkin::SaveSkinToGallery6)
                                              .handler("Toast", &SaveSkin::Toast)
                                              .handler("Save", &SaveSkin::Save)
                                              .reference("toast", &SaveSkin::toast)
                                              .build();
  return table;
}

void SaveSkin::saveDirectly(engine::FrameTask save) {
  if (state::AdsDemo::ads) {
    state::AdsDemo::showInterstitial();
    state::AdsDemo::ads = false;
  } else {
    state::AdsDemo::ads = true;
  }
  startTask(std::move(save));
}

void SaveSkin::SaveSkinToGallery1() { saveDirectly(save1(whileAlive([this] { Toast(); }))); }
void SaveSkin::SaveSkinToGallery2() { saveDirectly(save2(whileAlive([this] { Toast(); }))); }
void SaveSkin::SaveSkinToGallery3() { saveDirectly(save3(whileAlive([this] { Toast(); }))); }
void SaveSkin::SaveSkinToGallery4() { saveDirectly(save4(whileAlive([this] { Toast(); }))); }
void SaveSkin::SaveSkinToGallery5() { saveDirectly(save5(whileAlive([this] { Toast(); }))); }
void SaveSkin::SaveSkinToGallery6() { saveDirectly(save6(whileAlive([this] { Toast(); }))); }

engine::FrameTask SaveSkin::save1(WhenStored whenStored) {
  return saveToGallery(ModConfig::Skin1, {"SAVE ONE", "SAVE TWO", "SAVE THREE", {}}, std::move(whenStored));
}
engine::FrameTask SaveSkin::save2(WhenStored whenStored) {
  return saveToGallery(ModConfig::Skin2, {{}, "SKIN NOT DOWNLOAD", {}, "SKIN DOWNLOAD"}, std::move(whenStored));
}
engine::FrameTask SaveSkin::save3(WhenStored whenStored) { return saveToGallery(ModConfig::Skin3, {}, std::move(whenStored)); }
engine::FrameTask SaveSkin::save4(WhenStored whenStored) { return saveToGallery(ModConfig::Skin4, {}, std::move(whenStored)); }
engine::FrameTask SaveSkin::save5(WhenStored whenStored) { return saveToGallery(ModConfig::Skin5, {}, std::move(whenStored)); }
engine::FrameTask SaveSkin::save6(WhenStored whenStored) { return saveToGallery(ModConfig::Skin6, {}, std::move(whenStored)); }

engine::FrameTask SaveSkin::saveToGallery(std::string_view fileName, SaveLines lines, WhenStored whenStored) {
  const auto logIf = [](std::string_view line) {
    if (!line.empty()) engine::logInfo(line);
  };
  platform::Storage& storage = platform::storage();
  platform::AssetRequest sent = storage.requestAsset(platform::pathJoin(storage.assetsDirectory(), fileName));
  logIf(lines.beforeSending);
  platform::AssetRequest request = co_await engine::completionOf(std::move(sent));
  if (request.connectionError() || request.httpError()) {
    engine::logInfo(request.error());
    logIf(lines.onFailure);
    co_return;
  }
  logIf(lines.beforeGallery);
  // The gallery may answer after this task has ended: the answer carries its own copy of what follows.
  platform::gallery().saveImage(request.body(), kAlbum, fileName, [whenStored](bool stored) {
    if (stored && whenStored) whenStored();
  });
  logIf(lines.afterGallery);
}

void SaveSkin::Toast() { startTask(e()); }

engine::FrameTask SaveSkin::e() {
  if (toast == nullptr) {
    engine::logError("SaveSkin.Toast did nothing: this SaveSkin has no notice label");
    co_return;
  }
  toast->setText(std::string(catalog::savedToGallery.now()));
  toast->object().setActive(true);
  co_await engine::waitSeconds(2);
  toast->object().setActive(false);
}

void SaveSkin::Save() { startTask(BeginDownloadingContent()); }

engine::FrameTask SaveSkin::BeginDownloadingContent() {
  return platform::copyAssetToPrivateStorage(std::string(kPackageCopied));
}
