// While a scenario plays in the window nobody is at the mouse, and a scenario made for the headless
// host would wait for ever. The stand-in answers for the person, after the headless delays and
// through the calls a click makes, until the scenario ends.
#pragma once

#include <optional>

#include "platform/engine/Clock.h"
#include "platform/host/ServiceStack.h"

namespace host {

class StandInPerson {
 public:
  StandInPerson(platform::ServiceStack& services, const engine::Clock& clock, platform::AdSimulationSettings ads,
                platform::ConsentSimulationSettings consent);

  // After each frame: closes what has been shown long enough and answers a form open long enough.
  void answerDue();

 private:
  void closeAdvertisement();
  void answerConsentForm();
  bool heldFor(std::optional<engine::Ticks>& since, double seconds);

  platform::ServiceStack& services_;
  const engine::Clock& clock_;
  platform::AdSimulationSettings ads_;
  platform::ConsentSimulationSettings consent_;
  // When the stand-in first saw the interstitial and the form that are up now.
  std::optional<engine::Ticks> interstitialSince_;
  std::optional<engine::Ticks> formSince_;
};

}  // namespace host
