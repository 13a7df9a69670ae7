// Puts the theme colours of the configuration record on the scene, once, the first time its object
// is active: the button colour on every image of `buttons`, the title colour on every label of
// `Title`, the progress colour on every bar of `Loading`. A colour text that does not parse leaves
// its own group as laid out; an empty slot is an error line and is skipped. The shipped scene fills
// the lists with the objects whose colour names the palette's theme entries ({"colored": ENTRY}).
#pragma once

#include <vector>

#include "platform/engine/Elements.h"
#include "platform/engine/ScriptOf.h"

class SetGameName : public engine::ScriptOf<SetGameName> {
 public:
  SetGameName();
  static const engine::ScriptType& scriptType();
  // A new script has 20 empty bar slots and 18 of each of the others; the layout fills them.
  std::vector<engine::Image*> Loading;
  std::vector<engine::Image*> buttons;
  std::vector<engine::TextLabel*> Title;

 protected:
  void onStart() override;
};
