// Platform events that simulated services have scheduled, delivered at the start of the first frame
// at or after their time, in time order and then in the order they were scheduled. Each delivery is
// one `event` line in the trace, then the call into the app.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"

namespace platform {

class EventTimeline final : public engine::EventSource {
 public:
  explicit EventTimeline(engine::Runtime& runtime);
  EventTimeline(const EventTimeline&) = delete;
  EventTimeline& operator=(const EventTimeline&) = delete;
  ~EventTimeline() override;

  // Tells at delivery whether anybody receives the event; nobody means no `event` line.
  using Receiver = std::function<bool()>;

  // `owner` lets a whole group be cancelled, for example the events of a form that went away.
  void after(double seconds, const void* owner, std::string description, std::function<void()> deliver,
             Receiver receiver = {});
  // Delivered at the start of the next frame, as events from outside the app are.
  void next(std::string description, std::function<void()> deliver, const void* owner = nullptr, Receiver receiver = {});
  // A timer of the service itself: no `event` line of its own.
  void timer(double seconds, const void* owner, std::function<void()> fire);
  // Announces and delivers at once; for timers that end in an event.
  void deliverNow(const std::string& description, const std::function<void()>& deliver);
  // Drops the owner's events, also those already due in the batch being delivered.
  void cancel(const void* owner);
  bool idle() const { return pending_.empty(); }

  bool deliverDue() override;
  engine::Ticks nextDue() const override;

 private:
  struct Pending {
    engine::Ticks due;
    std::uint64_t order;
    const void* owner;
    std::string description;
    std::function<void()> deliver;
    Receiver receiver;
  };
  engine::Runtime& runtime_;
  std::vector<Pending> pending_;
  // The batch being delivered; a cancelled entry loses its delivery.
  std::vector<Pending> delivering_;
  std::uint64_t nextOrder_{0};
};

}  // namespace platform
