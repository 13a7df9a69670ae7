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

bool FrameTask::resumeIfDue(std::int64_t frame) {
  if (!handle_ || handle_.done()) return false;
  // The innermost awaited task is the one that waits; the ones around it wait for it.
  const auto waiting = handle_.promise().suspended ? handle_.promise().suspended : handle_;
  auto& promise = waiting.promise();
  if (!promise.waitIsOver || promise.suspendedOnFrame >= frame || !promise.waitIsOver()) return false;
  waiting.resume();
  return true;
}

std::int64_t FrameTask::deadline() const {
  if (!handle_ || handle_.done()) return -1;
  const auto waiting = handle_.promise().suspended ? handle_.promise().suspended : handle_;
  return waiting.promise().deadline;
}

std::coroutine_handle<> FrameTask::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> finished) noexcept {
  if (auto outer = finished.promise().continuation) return outer;
  return std::noop_coroutine();
}

std::coroutine_handle<> FrameTask::Awaiter::await_suspend(std::coroutine_handle<promise_type> outer) noexcept {
  auto& promise = inner.promise();
  promise.continuation = outer;
  promise.outermost = outer.promise().outermost;
  return inner;
}

void FrameTask::Awaiter::await_resume() const {
  if (inner && inner.promise().failure) std::rethrow_exception(inner.promise().failure);
}

void FrameWait::await_suspend(std::coroutine_handle<FrameTask::promise_type> handle) {
  auto& promise = handle.promise();
  promise.waitIsOver = std::move(waitIsOver_);
  promise.deadline = deadline_;
  promise.suspendedOnFrame = Runtime::current().frameOfWork();
  promise.outermost->suspended = handle;
}

FrameWait waitSeconds(double seconds) {
  const Clock& clock = Runtime::current().clock();
  const Ticks end = clock.deadlineAfter(seconds);
  return FrameWait([&clock, end] { return clock.now() >= end; }, end);
}

FrameWait waitUntil(std::function<bool()> condition) { return FrameWait(std::move(condition)); }

}  // namespace engine
