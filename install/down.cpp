#include "install/down.h"

#include "catalog/ModConfig.h"
#include "platform/services/AssetCopy.h"
#include "platform/services/Platform.h"
#include "platform/services/Storage.h"
#include "state/SharedState.h"

const engine::ScriptType& down::scriptType() {
  static const engine::ScriptType table =
      engine::ScriptTypeBuilder<down>("down").handler("OpenFile1", &down::OpenFile1).build();
  return table;
}

void down::OpenFile1() {
  switch (state::SelectMod::MOD) {
    case 3: startTask(BeginDownloadingContent3()); break;
    case 2: startTask(BeginDownloadingContent2()); break;
    case 1: startTask(BeginDownloadingContent1()); break;
    default: break;
  }
}

engine::FrameTask down::BeginDownloadingContent1() {
  return platform::copyAssetToPrivateStorage(
      std::string(ModConfig::FileName1), [this](const std::string& copy) { LoadContent(copy); },
      "Exporting " + std::string(ModConfig::ModName1EN));
}

engine::FrameTask down::BeginDownloadingContent2() {
  return platform::copyAssetToPrivateStorage(
      std::string(ModConfig::FileName2), [this](const std::string& copy) { LoadContent(copy); },
      "Exporting " + std::string(ModConfig::ModName2EN));
}

engine::FrameTask down::BeginDownloadingContent3() {
  return platform::copyAssetToPrivateStorage(
      std::string(ModConfig::FileName3), [this](const std::string& copy) { LoadContent(copy); },
      "Exporting " + std::string(ModConfig::ModName3EN));
}

void down::LoadContent(const std::string& path) { platform::fileOpener().open(path); }
