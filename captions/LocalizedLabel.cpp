/*
 * Writes the caption named in the scene file to its object's label each time the object becomes
 * active, with the text now() gives at that moment.
 */
#include "captions/LocalizedLabel.h"

#include "captions/CaptionText.h"
#include "captions/Captions.h"

#include <string>

#include "platform/engine/SceneObject.h"

const engine::ScriptType& LocalizedLabel::scriptType() {
  static const engine::ScriptType table =
      engine::ScriptTypeBuilder<LocalizedLabel>("LocalizedLabel")
          .textSetting("caption", &LocalizedLabel::caption,
                       [](const std::string& name) { return captions::named(name) != nullptr; })
          .build();
  return table;
}

void LocalizedLabel::onBecameActive() {
  const catalog::LocalizedText* chosen = captions::named(caption);
  // A name outside the table leaves the label alone.
  if (chosen != nullptr) captions::showCaption(object()->label(), chosen->now());
}
