// The running frame tasks of one scene, in the order they were started. Each belongs to the script
// that started it, which may cancel it; all of them end with the scene. A task ended by an exception
// becomes one error line and the app goes on. A task may cancel itself or any other task while it
// runs: one that is running is destroyed as soon as it suspends.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/FrameTask.h"

namespace engine {

class DebugLog;
class Script;

using TaskId = std::uint64_t;

class TaskScheduler {
 public:
  explicit TaskScheduler(const DebugLog& log) : log_(log) {}

  // Runs the task up to its first wait and keeps it if it did not end there; 0 for no task.
  TaskId start(const Script& owner, FrameTask task);
  // Resumes every task whose wait is over; returns how many it resumed.
  std::size_t resumeDue(std::int64_t frame);
  // The earliest clock reading at which a timed wait is over, or -1 when no task waits for a time.
  std::int64_t earliestDeadline() const;
  void cancel(TaskId id);
  void cancelOwnedBy(const Script& owner);
  void endAll();
  std::size_t runningCount() const { return running_.size(); }
  bool isRunning(TaskId id) const;

 private:
  struct Running {
    TaskId id;
    const Script* owner;
    FrameTask task;
  };
  // Runs one step of a task, with the bookkeeping that lets it cancel itself.
  template <class Step>
  void step(TaskId id, const Script& owner, FrameTask& task, Step&& run);
  // False when the task has ended, by returning or by an exception.
  bool stillRunning(const Script& owner, FrameTask& task);
  void cancelWhere(bool (*matches)(const Running&, const void*), const void* key);

  const DebugLog& log_;
  std::vector<Running> running_;
  TaskId nextId_{1};
  TaskId inStep_{0};
  const Script* inStepOwner_{nullptr};
  bool inStepCancelled_{false};
};

}  // namespace engine
