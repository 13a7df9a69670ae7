#include "platform/engine/TaskScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/DebugLog.h"
#include "platform/engine/Script.h"

namespace engine {
namespace {

std::string describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

void TaskScheduler::start(const Script& owner, FrameTask task) {
  if (!task.valid()) return;
  Running running{&owner, std::move(task)};
  running.task.begin();
  if (stillRunning(running)) running_.push_back(std::move(running));
}

void TaskScheduler::resumeDue(std::int64_t frame) {
  // Tasks started while this pass runs are appended and wait at least until the next frame.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count && i < running_.size(); ++i) {
    try {
      running_[i].task.resumeIfDue(frame);
    } catch (...) {
      log_.error("A frame task of " + running_[i].owner->type().name() + " ended: " + describe(std::current_exception()));
      running_[i].task = FrameTask{};
      continue;
    }
    if (!stillRunning(running_[i])) running_[i].task = FrameTask{};
  }
  std::erase_if(running_, [](const Running& running) { return running.task.done(); });
}

void TaskScheduler::endAll() {
  // Moved out first so that a destructor that starts a task cannot touch the list being cleared.
  auto ending = std::move(running_);
  running_.clear();
  ending.clear();
}

bool TaskScheduler::stillRunning(Running& running) {
  if (!running.task.done()) return true;
  if (const auto failure = running.task.failure()) {
    log_.error("A frame task of " + running.owner->type().name() + " ended: " + describe(failure));
  }
  return false;
}

}  // namespace engine
