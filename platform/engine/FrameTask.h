// A routine that runs across frames, as a C++20 coroutine. Started, it runs at once up to its first
// wait; the scheduler resumes it on the first later frame on which the wait is over. A task may
// await another task: the inner one starts at once, and the outer one goes on when it returns (or
// receives its exception). Destroying a suspended task destroys its coroutine frame and the frames
// of the tasks it awaits, so whatever they hold (a request, a file) is released: that is how a
// task is cancelled.
#pragma once

#include <atomic>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class FrameTask {
 public:
  struct promise_type {
    // Counts the frame while it exists, so that a test can see that none outlives its scene.
    struct Counted {
      Counted() noexcept { live.fetch_add(1, std::memory_order_relaxed); }
      Counted(const Counted&) = delete;
      Counted& operator=(const Counted&) = delete;
      ~Counted() { live.fetch_sub(1, std::memory_order_relaxed); }
      static inline std::atomic<std::size_t> live{0};
    };
    Counted counted;
    std::function<bool()> waitIsOver;
    // When the wait is a number of seconds, the clock reading at which it is over; else -1.
    std::int64_t deadline{-1};
    std::int64_t suspendedOnFrame{-1};
    std::exception_ptr failure;
    // The task that awaits this one, if any; the outermost task keeps the innermost suspended one.
    std::coroutine_handle<promise_type> continuation{};
    promise_type* outermost{this};
    std::coroutine_handle<promise_type> suspended{};

    FrameTask get_return_object() { return FrameTask{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> finished) noexcept;
      void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }
  };

  FrameTask() = default;
  FrameTask(FrameTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  FrameTask& operator=(FrameTask&& other) noexcept;
  FrameTask(const FrameTask&) = delete;
  FrameTask& operator=(const FrameTask&) = delete;
  ~FrameTask();

  // The coroutine frames of tasks that exist now, anywhere: awaited tasks count one each.
  static std::size_t liveFrames() { return promise_type::Counted::live.load(std::memory_order_relaxed); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  // Resumes the routine if it is suspended in a wait that is over on this frame, and says whether it
  // did; a wait never ends on the frame in which it began. A wait test that throws passes the
  // exception on.
  bool resumeIfDue(std::int64_t frame);
  // The clock reading at which a timed wait is over; nothing while the task waits for a condition.
  std::int64_t deadline() const;
  // Runs the routine up to its first wait.
  void begin();
  // The exception that ended the routine, if one did.
  std::exception_ptr failure() const { return handle_ ? handle_.promise().failure : nullptr; }

  // Awaiting a task runs it inside the awaiting one; its exception is thrown at the co_await.
  struct Awaiter {
    std::coroutine_handle<promise_type> inner;
    bool await_ready() const noexcept { return !inner || inner.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> outer) noexcept;
    void await_resume() const;
  };
  Awaiter operator co_await() const& noexcept { return {handle_}; }

 private:
  explicit FrameTask(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> handle_{};
};

// The awaitable behind every wait: a test that the scheduler makes once per frame.
class FrameWait {
 public:
  explicit FrameWait(std::function<bool()> waitIsOver, std::int64_t deadline = -1)
      : waitIsOver_(std::move(waitIsOver)), deadline_(deadline) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<FrameTask::promise_type> handle);
  void await_resume() const noexcept {}

 private:
  std::function<bool()> waitIsOver_;
  std::int64_t deadline_;
};

// Ends on the first frame at or after now + seconds.
FrameWait waitSeconds(double seconds);
// Tested once per frame, first on the next frame.
FrameWait waitUntil(std::function<bool()> condition);

// A wait that owns what it waits for: anything with isDone(), such as an asset read request. The
// request lives in the awaiting coroutine frame, so it goes with the task on every way out, and
// the co_await hands it back once it is done.
template <class Request>
class RequestWait {
 public:
  explicit RequestWait(Request request) : request_(std::move(request)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<FrameTask::promise_type> handle) {
    FrameWait([this] { return request_.isDone(); }).await_suspend(handle);
  }
  Request await_resume() { return std::move(request_); }

 private:
  Request request_;
};

// Ends on the first frame on which the request reports that it is done, and returns the request.
template <class Request>
RequestWait<Request> completionOf(Request request) {
  return RequestWait<Request>(std::move(request));
}

}  // namespace engine
