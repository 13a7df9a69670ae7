#include "platform/engine/FrameTask.h"

#include "platform/engine/Runtime.h"

namespace engine {

FrameTask& FrameTask::operator=(FrameTask&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

FrameTask::~FrameTask() {
  if (handle_) handle_.destroy();
}

void FrameTask::begin() {
  if (handle_ && !handle_.done()) handle_.resume();
}

void FrameTask::resumeIfDue(std::int64_t frame) {
  if (!handle_ || handle_.done()) return;
  auto& promise = handle_.promise();
  if (promise.suspendedOnFrame >= frame) return;
  if (promise.waitIsOver()) handle_.resume();
}

void FrameWait::await_suspend(std::coroutine_handle<FrameTask::promise_type> handle) {
  auto& promise = handle.promise();
  promise.waitIsOver = std::move(waitIsOver_);
  promise.suspendedOnFrame = Runtime::current().frameOfWork();
}

FrameWait waitSeconds(double seconds) {
  const Clock& clock = Runtime::current().clock();
  const Ticks end = clock.deadlineAfter(seconds);
  return FrameWait([&clock, end] { return clock.now() >= end; });
}

FrameWait waitUntil(std::function<bool()> condition) { return FrameWait(std::move(condition)); }

}  // namespace engine
