// The running frame tasks of one scene, in the order they were started. Each belongs to the script
// that started it; all of them end with the scene. A task ended by an exception becomes one error line
// and the app goes on.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/FrameTask.h"

namespace engine {

class DebugLog;
class Script;

class TaskScheduler {
 public:
  explicit TaskScheduler(const DebugLog& log) : log_(log) {}

  void start(const Script& owner, FrameTask task);
  void resumeDue(std::int64_t frame);
  void endAll();
  std::size_t runningCount() const { return running_.size(); }

 private:
  struct Running {
    const Script* owner;
    FrameTask task;
  };
  // False when the task has ended, by returning or by an exception.
  bool stillRunning(Running& running);

  const DebugLog& log_;
  std::vector<Running> running_;
};

}  // namespace engine
