// The rating prompt's star presses that set all five highlighted stars, so that exactly the first k
// are highlighted afterwards.
#pragma once

#include "links/StarButtons.h"
#include "platform/engine/ScriptOf.h"

class starsactive : public engine::ScriptOf<starsactive, StarButtons> {
 public:
  static const engine::ScriptType& scriptType();
  void Close11() { highlight(1, Others::Hidden); }
  void Close22() { highlight(2, Others::Hidden); }
  void Close33() { highlight(3, Others::Hidden); }
  void Market11() { highlight(4, Others::Hidden); }
  void Market22() { highlight(5, Others::Hidden); }
};
