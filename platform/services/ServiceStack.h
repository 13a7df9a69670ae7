// Every outside service the app talks to, built in one place for the headless host, the window host
// and the tests: the event timeline that delivers their events, the consent manager and the
// advertising service, installed for the app for as long as the stack lives. The services that
// answer for a person (the consent form, a shown advertisement) do so on timers headlessly and wait
// for the person in a window.
#pragma once

#include "platform/engine/Runtime.h"
#include "platform/services/EventTimeline.h"
#include "platform/services/Platform.h"
#include "platform/services/SimulatedAdvertising.h"
#include "platform/services/SimulatedConsent.h"

namespace platform {

struct ServiceSettings {
  ConsentSimulationSettings consent{};
  AdSimulationSettings ads{};
};

enum class WhoAnswers { Timers, Person };

class ServiceStack {
 public:
  ServiceStack(engine::Runtime& runtime, ServiceSettings settings, WhoAnswers answers = WhoAnswers::Timers);
  ServiceStack(const ServiceStack&) = delete;
  ServiceStack& operator=(const ServiceStack&) = delete;

  EventTimeline& timeline() { return timeline_; }
  SimulatedConsent& consent() { return consent_; }
  const SimulatedConsent& consent() const { return consent_; }
  SimulatedAdvertising& ads() { return ads_; }
  const SimulatedAdvertising& ads() const { return ads_; }

 private:
  EventTimeline timeline_;
  SimulatedConsent consent_;
  SimulatedAdvertising ads_;
  PlatformScope installed_;
};

}  // namespace platform
