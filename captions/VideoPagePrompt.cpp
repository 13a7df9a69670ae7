#include "captions/VideoPagePrompt.h"

#include "ads/AdvertisingSetup.h"
#include "captions/CaptionText.h"
#include "captions/Captions.h"
#include "platform/engine/SceneObject.h"

const engine::ScriptType& VideoPagePrompt::scriptType() {
  static const engine::ScriptType table =
      engine::ScriptTypeBuilder<VideoPagePrompt>("VideoPagePrompt")
          .textSetting("caption", &VideoPagePrompt::caption,
                       [](const std::string& name) { return captions::named(name) != nullptr; })
          .build();
  return table;
}

const state::SharedField* VideoPagePrompt::followed() const { return &ads::AdvertisingSetup::rewardedVideoReady; }

void VideoPagePrompt::show() const {
  const catalog::LocalizedText* asking = captions::named(caption);
  if (asking == nullptr) return;
  const bool ready = ads::AdvertisingSetup::rewardedVideoReady;
  captions::showCaption(object()->label(), ready ? asking->now() : captions::noVideoYet.now());
}
