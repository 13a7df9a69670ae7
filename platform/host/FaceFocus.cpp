#include "platform/host/FaceFocus.h"

namespace host {
namespace {

const char* nameOf(FaceControl control) {
  switch (control) {
    case FaceControl::ConsentPersonalised: return "consent-personalized";
    case FaceControl::ConsentNonPersonalised: return "consent-non-personalized";
    case FaceControl::AdClose: return "ad-close";
    case FaceControl::None: break;
  }
  return "-";
}

}  // namespace

FaceControl FaceFocus::focused(const platform::SimulatedAdvertising& ads, const platform::SimulatedConsent& consent) const {
  if (consent.formOpen()) {
    return chosen_ == FaceControl::ConsentPersonalised || chosen_ == FaceControl::ConsentNonPersonalised ? chosen_
                                                                                                          : FaceControl::None;
  }
  if (ads.showing()) return chosen_ == FaceControl::AdClose ? chosen_ : FaceControl::None;
  return FaceControl::None;
}

bool FaceFocus::key(Key key, engine::Runtime& runtime, platform::SimulatedAdvertising& ads,
                    platform::SimulatedConsent& consent) {
  const FaceControl before = focused(ads, consent);
  if (consent.formOpen()) {
    // No close control: the form is answered by one of its choices, and Escape does nothing.
    switch (key) {
      case Key::Back: return true;
      case Key::Enter:
      case Key::Space:
        if (before != FaceControl::None) {
          consent.answerForm(before == FaceControl::ConsentPersonalised ? platform::ConsentStatus::Personalized
                                                                         : platform::ConsentStatus::NonPersonalized);
        }
        return true;
      default:
        // Two choices one above the other: any move goes to the other one, the first move to the first.
        chosen_ = before == FaceControl::ConsentPersonalised ? FaceControl::ConsentNonPersonalised
                                                             : FaceControl::ConsentPersonalised;
        if (before == FaceControl::None) chosen_ = FaceControl::ConsentPersonalised;
        break;
    }
  } else if (ads.showing()) {
    switch (key) {
      case Key::Back:
      case Key::Enter:
      case Key::Space:
        if (key == Key::Back || before == FaceControl::AdClose) ads.closeShown(ads.rewardSecondsLeft() <= 0);
        return true;
      default: chosen_ = FaceControl::AdClose; break;
    }
  } else {
    return false;
  }
  if (chosen_ != before) runtime.report("focus", nameOf(chosen_));
  return true;
}

}  // namespace host
