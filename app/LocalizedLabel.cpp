#include "app/LocalizedLabel.h"

#include <string>

#include "platform/engine/SceneObject.h"

const engine::ScriptType& LocalizedLabel::type() const {
  static const engine::ScriptType scriptType = engine::ScriptTypeBuilder<LocalizedLabel>("LocalizedLabel").build();
  return scriptType;
}

void LocalizedLabel::onBecameActive() {
  engine::TextLabel* label = object()->label();
  const std::string_view text = text_.now();
  if (label != nullptr && label->text() != text) label->setText(std::string(text));
}
