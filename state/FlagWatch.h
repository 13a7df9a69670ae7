// A watch on one of the shared fields, told of each change in the moment it is written. A bar
// completes in its fill task, which runs after the frame's scripts, so a caption that looked at the
// field each frame would change a frame after the bar; one that watches it changes with the bar.
#pragma once

#include <functional>

#include "state/Shared.h"

namespace state {

class FlagWatch {
 public:
  // Calls `changed` at each change of `field` for as long as the watch lives.
  FlagWatch(const SharedField& field, std::function<void()> changed);
  FlagWatch(const FlagWatch&) = delete;
  FlagWatch& operator=(const FlagWatch&) = delete;
  ~FlagWatch();

 private:
  friend class SharedField;
  // Tells the watches of `field`, in the order they were made, that it changed.
  static void announce(const SharedField& field);

  const SharedField* field_;
  std::function<void()> changed_;
};

}  // namespace state
