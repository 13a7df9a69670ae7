#include "app/VideoPagePrompt.h"

#include "ads/AdvertisingSetup.h"
#include "app/CaptionText.h"
#include "app/Captions.h"
#include "platform/engine/SceneObject.h"

const engine::ScriptType& VideoPagePrompt::scriptType() {
  static const engine::ScriptType table =
      engine::ScriptTypeBuilder<VideoPagePrompt>("VideoPagePrompt")
          .textSetting("caption", &VideoPagePrompt::caption,
                       [](const std::string& name) { return app::captions::named(name) != nullptr; })
          .build();
  return table;
}

const bool* VideoPagePrompt::followed() const { return &ads::AdvertisingSetup::rewardedVideoReady; }

void VideoPagePrompt::show() const {
  const catalog::LocalizedText* asking = app::captions::named(caption);
  if (asking == nullptr) return;
  const bool ready = ads::AdvertisingSetup::rewardedVideoReady;
  app::showCaption(object()->label(), ready ? asking->now() : app::captions::noVideoYet.now());
}
