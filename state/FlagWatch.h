// A watch on one of the shared flags, told of each change in the moment its writer announces it. A
// bar completes in its fill task, which runs after the frame's scripts, so a caption that looked at
// the flag each frame would change a frame after the bar; one that watches it changes with the bar.
#pragma once

#include <functional>

namespace state {

class FlagWatch {
 public:
  // Calls `changed` at each announced change of `flag` for as long as the watch lives.
  FlagWatch(const bool& flag, std::function<void()> changed);
  FlagWatch(const FlagWatch&) = delete;
  FlagWatch& operator=(const FlagWatch&) = delete;
  ~FlagWatch();

  // Tells the watches of `flag`, in the order they were made, that it has been written.
  static void announce(const bool& flag);

 private:
  const bool* flag_;
  std::function<void()> changed_;
};

}  // namespace state
