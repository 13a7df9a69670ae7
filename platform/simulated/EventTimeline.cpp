/*
 * Holds scheduled callbacks in pending_; deliverDue moves the due ones into delivering_ and runs
 * them in order as app code. Cancelling by owner reaches both lists. The timeline registers with
 * the runtime when built and leaves it when destroyed, so the runtime must outlive it.
 */
#include "platform/simulated/EventTimeline.h"

#include <algorithm>

namespace platform {

EventTimeline::EventTimeline(engine::Runtime& runtime) : runtime_(runtime) { runtime_.addEventSource(*this); }

EventTimeline::~EventTimeline() { runtime_.removeEventSource(*this); }

void EventTimeline::after(double seconds, const void* owner, std::string description, std::function<void()> deliver,
                          Receiver receiver) {
  const engine::Clock& clock = runtime_.clock();
  pending_.push_back({clock.deadlineAfter(seconds), nextOrder_++, owner, std::move(description),
                      std::move(deliver), std::move(receiver)});
}

void EventTimeline::next(std::string description, std::function<void()> deliver, const void* owner, Receiver receiver) {
  after(0, owner, std::move(description), std::move(deliver), std::move(receiver));
}

void EventTimeline::timer(double seconds, const void* owner, std::function<void()> fire) {
  after(seconds, owner, {}, std::move(fire));
}

void EventTimeline::deliverNow(const std::string& description, const std::function<void()>& deliver) {
  runtime_.report("event", description);
  deliver();
}

void EventTimeline::cancel(const void* owner) {
  std::erase_if(pending_, [owner](const Pending& pending) { return pending.owner == owner; });
  // Entries of the running batch are emptied and not erased, because deliverDue is walking them by
  // index.
  for (auto& due : delivering_) {
    if (due.owner == owner) due.deliver = nullptr;
  }
}

engine::Ticks EventTimeline::nextDue() const {
  // -1 stands for nothing scheduled; due times 300 and 120 give 120.
  engine::Ticks earliest = -1;
  for (const auto& pending : pending_) {
    if (earliest < 0 || pending.due < earliest) earliest = pending.due;
  }
  return earliest;
}

bool EventTimeline::deliverDue() {
  // Only what is due now; what a delivery schedules waits for a later frame.
  const engine::Ticks now = runtime_.clock().now();
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // std::sort is not stable, so the order number settles equal times: (due 100, order 5), (90, 7)
  // and (100, 2) run as 90, then 100 with order 2, then 100 with order 5.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  if (due.empty()) return false;
  // Kept as a member while delivered, so that a delivery that cancels an owner reaches the rest of
  // this batch too.
  delivering_ = std::move(due);
  for (std::size_t i = 0; i < delivering_.size(); ++i) {
    if (!delivering_[i].deliver) continue;
    // Moved into a local first, so that a delivery that cancels its own owner does not destroy the
    // function while it runs.
    auto deliver = std::move(delivering_[i].deliver);
    delivering_[i].deliver = nullptr;
    const Receiver receiver = delivering_[i].receiver;
    const std::string description = delivering_[i].description;
    runtime_.runAppCode("the event " + (description.empty() ? std::string("of a service timer") : description), nullptr, [&] {
      // When nobody receives the event, the delivery still runs without its trace line, so a state
      // change inside it is not lost.
      if (description.empty() || (receiver && !receiver())) {
        deliver();
      } else {
        deliverNow(description, deliver);
      }
    });
  }
  delivering_.clear();
  return true;
}

}  // namespace platform
