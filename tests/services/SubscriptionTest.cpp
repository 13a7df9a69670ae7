// A listener's subscription: it takes the listener off when it goes, leaves a newer listener alone,
// and may outlive its service.
#include <gtest/gtest.h>

#include <memory>

#include "platform/services/Subscription.h"

namespace {

struct Listener {};

TEST(Subscription, GoingAwayUnregistersOnlyItsOwnRegistration) {
  auto alive = std::make_shared<int>(0);
  platform::ListenerSlot<Listener> slot(alive);
  Listener first;
  Listener second;
  {
    platform::Subscription subscription = slot.subscribe(first);
    EXPECT_EQ(slot.get(), &first);
  }
  EXPECT_EQ(slot.get(), nullptr);

  platform::Subscription older = slot.subscribe(first);
  platform::Subscription newer = slot.subscribe(second);
  older.reset();
  EXPECT_EQ(slot.get(), &second) << "the replaced registration leaves the newer listener alone";

  platform::Subscription again = slot.subscribe(first);
  again = slot.subscribe(first);
  EXPECT_EQ(slot.get(), &first) << "re-registering the same listener keeps it";
}

TEST(Subscription, OutlivingItsServiceIsSafe) {
  Listener listener;
  auto alive = std::make_shared<int>(0);
  auto slot = std::make_unique<platform::ListenerSlot<Listener>>(alive);
  platform::Subscription subscription = slot->subscribe(listener);
  EXPECT_TRUE(subscription.active());
  slot.reset();
  alive.reset();
  EXPECT_FALSE(subscription.active());
  subscription.reset();
}

}  // namespace
