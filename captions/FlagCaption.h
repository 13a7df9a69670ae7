// What the captions that follow a shared flag have in common: while their object is in view they
// watch the flag and show themselves again at each announced change, in the frame it is made, rather
// than a frame later as a caption that looked at the flag each frame would.
#pragma once

#include <optional>

#include "platform/engine/ScriptOf.h"
#include "state/FlagWatch.h"

namespace captions {

template <class Derived>
class FlagCaption : public engine::ScriptOf<Derived> {
 protected:
  // The flag the caption follows; null for none.
  virtual const state::SharedField* followed() const = 0;
  // Puts the caption for the flag as it is now on the labels.
  virtual void show() const = 0;

  void onBecameActive() override {
    if (const state::SharedField* flag = followed()) watch_.emplace(*flag, [this] { show(); });
    show();
  }
  void onBecameInactive() override { watch_.reset(); }

 private:
  std::optional<state::FlagWatch> watch_;
};

}  // namespace captions
