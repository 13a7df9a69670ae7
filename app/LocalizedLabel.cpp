#include "app/LocalizedLabel.h"

#include "app/CaptionText.h"
#include "app/Captions.h"

#include <string>

#include "platform/engine/SceneObject.h"

const engine::ScriptType& LocalizedLabel::scriptType() {
  static const engine::ScriptType table =
      engine::ScriptTypeBuilder<LocalizedLabel>("LocalizedLabel")
          .textSetting("caption", &LocalizedLabel::caption,
                       [](const std::string& name) { return app::captions::named(name) != nullptr; })
          .build();
  return table;
}

void LocalizedLabel::onBecameActive() {
  const catalog::LocalizedText* chosen = app::captions::named(caption);
  if (chosen != nullptr) app::showCaption(object()->label(), chosen->now());
}
