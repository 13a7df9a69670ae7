// A listener's registration with a service, held by the listener: destroying it (or reset) takes the
// listener off the service, so a listener that goes away can never be called again. It knows
// whether its service still exists, so it may outlive the service safely. Move-only.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<void> serviceAlive, std::function<void()> unsubscribe)
      : serviceAlive_(std::move(serviceAlive)), unsubscribe_(std::move(unsubscribe)) {}
  Subscription(Subscription&& other) noexcept
      : serviceAlive_(std::move(other.serviceAlive_)), unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      serviceAlive_ = std::move(other.serviceAlive_);
      unsubscribe_ = std::exchange(other.unsubscribe_, {});
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { reset(); }

  bool active() const { return unsubscribe_ && !serviceAlive_.expired(); }
  void reset() {
    auto unsubscribe = std::exchange(unsubscribe_, {});
    if (unsubscribe && !serviceAlive_.expired()) unsubscribe();
  }

 private:
  std::weak_ptr<void> serviceAlive_;
  std::function<void()> unsubscribe_;
};

// The service's side: one slot for a listener of one kind. A new registration replaces the old
// one, and the old registration's subscription then leaves the new listener alone.
template <class Listener>
class ListenerSlot {
 public:
  explicit ListenerSlot(std::weak_ptr<void> serviceAlive) : serviceAlive_(std::move(serviceAlive)) {}

  Subscription subscribe(Listener& listener) {
    listener_ = &listener;
    const unsigned generation = ++generation_;
    return Subscription(serviceAlive_, [this, generation] {
      if (generation_ == generation) listener_ = nullptr;
    });
  }
  Listener* get() const { return listener_; }
  explicit operator bool() const { return listener_ != nullptr; }
  Listener* operator->() const { return listener_; }

 private:
  std::weak_ptr<void> serviceAlive_;
  Listener* listener_{nullptr};
  unsigned generation_{0};
};

}  // namespace platform
