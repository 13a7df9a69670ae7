// The rating prompt's star presses that only add highlighted stars, never remove one, and its
// start-up reset: no star highlighted and neither action button, the first time it is active.
#pragma once

#include "links/StarButtons.h"
#include "platform/engine/ScriptOf.h"

class Stars : public engine::ScriptOf<Stars, StarButtons> {
 public:
  static const engine::ScriptType& scriptType();
  void Close1() { highlight(1, Others::Stay); }
  void Close2() { highlight(2, Others::Stay); }
  void Close3() { highlight(3, Others::Stay); }
  void Market1() { highlight(4, Others::Stay); }
  void Market2() { highlight(5, Others::Stay); }

 protected:
  void onStart() override { hideHighlightsAndActions(); }
};
