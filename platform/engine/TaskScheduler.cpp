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

template <class Step>
void TaskScheduler::step(TaskId id, const Script& owner, FrameTask& task, Step&& run) {
  inStep_ = id;
  inStepOwner_ = &owner;
  inStepCancelled_ = false;
  try {
    run(task);
  } catch (...) {
    log_.error("A frame task of " + owner.type().name() + " ended: " + describe(std::current_exception()));
    task = FrameTask{};
  }
  inStep_ = 0;
  inStepOwner_ = nullptr;
  if (inStepCancelled_ || !stillRunning(owner, task)) task = FrameTask{};
}

TaskId TaskScheduler::start(const Script& owner, FrameTask task) {
  if (!task.valid()) return 0;
  const TaskId id = nextId_++;
  step(id, owner, task, [](FrameTask& started) { started.begin(); });
  if (task.done()) return id;
  running_.push_back({id, &owner, std::move(task)});
  return id;
}

std::size_t TaskScheduler::resumeDue(std::int64_t frame) {
  std::size_t resumedCount = 0;
  // Tasks started while this pass runs are appended and wait at least until the next frame. Entries
  // are reached by index: a step may start tasks and so move the list.
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count && i < running_.size(); ++i) {
    if (running_[i].task.done()) continue;
    FrameTask resumed = std::move(running_[i].task);
    step(running_[i].id, *running_[i].owner, resumed,
         [frame, &resumedCount](FrameTask& task) { resumedCount += task.resumeIfDue(frame) ? 1 : 0; });
    running_[i].task = std::move(resumed);
  }
  std::erase_if(running_, [](const Running& running) { return running.task.done(); });
  return resumedCount;
}

std::int64_t TaskScheduler::earliestDeadline() const {
  std::int64_t earliest = -1;
  for (const auto& running : running_) {
    const std::int64_t deadline = running.task.deadline();
    if (deadline >= 0 && (earliest < 0 || deadline < earliest)) earliest = deadline;
  }
  return earliest;
}

bool TaskScheduler::isRunning(TaskId id) const {
  if (id != 0 && id == inStep_) return !inStepCancelled_;
  return std::ranges::any_of(running_, [id](const Running& running) { return running.id == id && !running.task.done(); });
}

void TaskScheduler::cancelWhere(bool (*matches)(const Running&, const void*), const void* key) {
  // Destroyed outside the list, since a destructor may start or cancel tasks itself.
  std::vector<FrameTask> cancelled;
  for (auto& running : running_) {
    if (matches(running, key) && running.task.valid()) cancelled.push_back(std::move(running.task));
  }
  cancelled.clear();
}

void TaskScheduler::cancel(TaskId id) {
  if (id == 0) return;
  if (id == inStep_) inStepCancelled_ = true;
  cancelWhere([](const Running& running, const void* key) { return running.id == *static_cast<const TaskId*>(key); }, &id);
}

void TaskScheduler::cancelOwnedBy(const Script& owner) {
  if (inStepOwner_ == &owner) inStepCancelled_ = true;
  cancelWhere([](const Running& running, const void* key) { return running.owner == key; }, &owner);
}

void TaskScheduler::endAll() {
  // Moved out first so that a destructor that starts a task cannot touch the list being cleared.
  auto ending = std::move(running_);
  running_.clear();
  ending.clear();
}

bool TaskScheduler::stillRunning(const Script& owner, FrameTask& task) {
  if (!task.done()) return true;
  if (const auto failure = task.failure()) {
    log_.error("A frame task of " + owner.type().name() + " ended: " + describe(failure));
  }
  return false;
}

}  // namespace engine
