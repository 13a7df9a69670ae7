// A routine that runs across frames, as a C++20 coroutine. Started, it runs at once up to its first
// wait; the scheduler resumes it on the first later frame on which the wait is over. Destroying a
// suspended task destroys its coroutine frame, so whatever it holds (a request, a file) is released.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class FrameTask {
 public:
  struct promise_type {
    std::function<bool()> waitIsOver;
    std::int64_t suspendedOnFrame{-1};
    std::exception_ptr failure;

    FrameTask get_return_object() { return FrameTask{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }
  };

  FrameTask() = default;
  FrameTask(FrameTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  FrameTask& operator=(FrameTask&& other) noexcept;
  FrameTask(const FrameTask&) = delete;
  FrameTask& operator=(const FrameTask&) = delete;
  ~FrameTask();

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Resumes the routine if it is suspended in a wait that is over on this frame; a wait never ends
  // on the frame in which it began. A wait test that throws passes the exception on.
  void resumeIfDue(std::int64_t frame);
  // Runs the routine up to its first wait.
  void begin();
  // The exception that ended the routine, if one did.
  std::exception_ptr failure() const { return handle_ ? handle_.promise().failure : nullptr; }

 private:
  explicit FrameTask(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> handle_{};
};

// The awaitable behind every wait: a test that the scheduler makes once per frame.
class FrameWait {
 public:
  explicit FrameWait(std::function<bool()> waitIsOver) : waitIsOver_(std::move(waitIsOver)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<FrameTask::promise_type> handle);
  void await_resume() const noexcept {}

 private:
  std::function<bool()> waitIsOver_;
};

// Ends on the first frame at or after now + seconds.
FrameWait waitSeconds(double seconds);
// Tested once per frame, first on the next frame.
FrameWait waitUntil(std::function<bool()> condition);
// Ends on the first frame on which the request reports that it is done.
template <class Completable>
FrameWait waitFor(const Completable& request) {
  return FrameWait([&request] { return request.isDone(); });
}

}  // namespace engine
