// The timeline of platform events: delivery order, and cancelling what an earlier delivery of the
// same frame made obsolete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/simulated/EventTimeline.h"

namespace {

class EventTimelineTest : public ::testing::Test {
 protected:
  EventTimelineTest() {
    runtime.addTraceSink([this](std::string_view channel, std::string_view details) {
      if (channel == "event") lines.emplace_back(details);
    });
  }

  engine::VirtualClock clock{60};
  engine::Device device;
  engine::Runtime runtime{clock, device};
  platform::EventTimeline timeline{runtime};
  std::vector<std::string> delivered;
  std::vector<std::string> lines;
};

TEST_F(EventTimelineTest, EventsComeInTimeOrderThenInTheOrderTheyWereScheduled) {
  const int a = 0;
  timeline.after(0.1, &a, "late", [this] { delivered.push_back("late"); });
  timeline.after(0, &a, "first", [this] { delivered.push_back("first"); });
  timeline.after(0, &a, "second", [this] { delivered.push_back("second"); });
  runtime.runFrame();
  EXPECT_EQ(delivered, (std::vector<std::string>{"first", "second"}));
  for (int i = 0; i < 6; ++i) runtime.runFrame();
  EXPECT_EQ(delivered, (std::vector<std::string>{"first", "second", "late"}));
  EXPECT_EQ(lines, delivered);
}

TEST_F(EventTimelineTest, CancellingAnOwnerReachesItsEventsAlreadyDueInTheSameBatch) {
  const int form = 0;
  const int other = 0;
  timeline.after(0, &other, "form goes away", [&] {
    delivered.push_back("form goes away");
    timeline.cancel(&form);
  });
  timeline.after(0, &form, "form event", [this] { delivered.push_back("form event"); });
  timeline.after(0, &other, "unrelated", [this] { delivered.push_back("unrelated"); });
  runtime.runFrame();
  runtime.runFrame();
  EXPECT_EQ(delivered, (std::vector<std::string>{"form goes away", "unrelated"}));
  EXPECT_EQ(lines, delivered) << "a cancelled event has no line either";
}

TEST_F(EventTimelineTest, TheNextDueTimeIsTheEarliestPendingEvent) {
  const int owner = 0;
  EXPECT_EQ(timeline.nextDue(), -1);
  timeline.after(2, &owner, "later", [] {});
  timeline.after(0.5, &owner, "sooner", [] {});
  EXPECT_EQ(timeline.nextDue(), clock.fromSeconds(0.5));
}

}  // namespace
