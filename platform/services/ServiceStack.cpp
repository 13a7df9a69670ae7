#include "platform/services/ServiceStack.h"

namespace platform {
namespace {

ConsentSimulationSettings forConsent(ConsentSimulationSettings settings, WhoAnswers answers) {
  settings.answerOnTimer = answers == WhoAnswers::Timers;
  return settings;
}

AdSimulationSettings forAds(AdSimulationSettings settings, WhoAnswers answers) {
  settings.closeOnTimers = answers == WhoAnswers::Timers;
  return settings;
}

}  // namespace

ServiceStack::ServiceStack(engine::Runtime& runtime, ServiceSettings settings, WhoAnswers answers)
    : timeline_(runtime),
      consent_(runtime, timeline_, forConsent(settings.consent, answers)),
      ads_(runtime, timeline_, forAds(settings.ads, answers)),
      installed_({&ads_, &consent_}) {}

}  // namespace platform
