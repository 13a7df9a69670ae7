/*
 * Plays an advertising service without real ads: calls from the app write an `api` trace line,
 * change a few flags and schedule the events that answer them on the timeline. A full-screen ad
 * goes from cache, whose loaded event sets loaded_, through show, which clears that flag and sets
 * showing_, to a close that resets showing_. A scheduled event first applies its effect on this
 * state and then calls the app's handler, so a handler that asks canShow sees the new state. With
 * AdFill::Manual, cache and show schedule no events for an ad they accept, and deliverNamed can
 * supply them.
 */
#include "platform/simulated/SimulatedAdvertising.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/services/ConsentManager.h"
#include "platform/simulated/AdEventNames.h"

namespace platform {
namespace {

std::string flag(bool value) { return value ? "true" : "false"; }

// Accepts exactly 48 characters, each a digit or a lowercase a to f; a single "A" makes the key
// invalid. The cast is needed because isdigit is undefined for a negative char.
bool validAppKey(std::string_view key) {
  if (key.size() != 48) return false;
  for (char c : key) {
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
  }
  return true;
}

bool isBanner(int kind) {
  return kind == ad_kind::banner || kind == ad_kind::bannerBottom || kind == ad_kind::bannerLeft ||
         kind == ad_kind::bannerRight;
}

// Goes out as the first argument of the loaded event, whose trace text is then "onBannerLoaded 50
// false".
constexpr int kBannerHeight = 50;
// The reward the simulated service pays, as its event states it.
constexpr std::string_view kRewardAmount = "1";
// Used as a Text argument, so it must stay free of spaces, and the amount above must parse as a
// number.
constexpr std::string_view kRewardName = "coins";

}  // namespace

SimulatedAdvertising::SimulatedAdvertising(engine::Runtime& runtime, EventTimeline& timeline, AdSimulationSettings settings)
    : runtime_(runtime), timeline_(timeline), settings_(settings) {}

// Scheduled callbacks capture this, so both owner keys have to be cancelled before the object
// goes; the timeline must therefore outlive the service. The address of showing_ serves as a
// second key for the automatic end of a full-screen ad, which closeShown cancels without touching
// the other events.
SimulatedAdvertising::~SimulatedAdvertising() {
  timeline_.cancel(this);
  timeline_.cancel(&showing_);
}

// Reads the slots afresh on each call. Callbacks call this at delivery instead of keeping the
// pointers, so a listener that unsubscribed in the meantime is not called.
AdReceivers SimulatedAdvertising::receivers() const { return {banner_.get(), interstitial_.get(), rewarded_.get()}; }

// Builds the trace text from the name and the arguments, for example "onRewardedVideoLoaded
// false", and schedules one callback. The arguments must already fit the event's kinds, as nothing
// is checked here.
void SimulatedAdvertising::later(double seconds, const void* owner, AdEvent event, std::vector<std::string> arguments,
                                 std::function<void()> effect) {
  const AdEventName& info = adEventInfo(event);
  std::string description(info.name);
  for (const auto& argument : arguments) description += " " + argument;
  timeline_.after(
      seconds, owner, std::move(description),
      [this, &info, arguments = std::move(arguments), effect = std::move(effect)] {
        if (effect) effect();
        info.deliver(receivers(), arguments);
      },
      [this, &info] { return receivers().has(info.receiver); });
}

// Events sent this way belong to this, so cancelling the owner &showing_ leaves them in place.
// Several sent in a row with the clock unchanged arrive in the order of the calls.
void SimulatedAdvertising::soon(AdEvent event, std::vector<std::string> arguments, std::function<void()> effect) {
  later(0, this, event, std::move(arguments), std::move(effect));
}

// Delivers during the current call and not on a later frame, for use inside a timer that is
// already being delivered.
void SimulatedAdvertising::announce(AdEvent event, std::vector<std::string> arguments) {
  const AdEventName& info = adEventInfo(event);
  const auto deliver = [this, &info, &arguments] { info.deliver(receivers(), arguments); };
  // Without a listener the deliver function does nothing, and going straight to it avoids an
  // `event` line for an event nobody receives.
  if (!receivers().has(info.receiver)) return deliver();
  std::string description(info.name);
  for (const auto& argument : arguments) description += " " + argument;
  timeline_.deliverNow(description, deliver);
}

void SimulatedAdvertising::api(const std::string& operation) const { runtime_.report("api", "ads " + operation); }

// The trace text and the stored key are the same name, so setting("location-check") finds what the
// trace shows as "location-check false".
void SimulatedAdvertising::remember(const std::string& name, bool value) {
  settingValues_[name] = value;
  api(name + " " + flag(value));
}

// An empty result means the app never set the value, which differs from having set it to false.
std::optional<bool> SimulatedAdvertising::setting(std::string_view name) const {
  const auto found = settingValues_.find(name);
  if (found == settingValues_.end()) return std::nullopt;
  return found->second;
}

void SimulatedAdvertising::setTesting(bool testing) { remember("testing", testing); }
void SimulatedAdvertising::disableLocationPermissionCheck() { remember("location-check", false); }
// The kind is part of the name, so each kind keeps its own value; setAutoCache does the same.
void SimulatedAdvertising::setTriggerOnLoadedOnPrecache(int kind, bool enabled) {
  remember("precache-events " + std::to_string(kind), enabled);
}
void SimulatedAdvertising::setSmartBanners(bool enabled) { remember("smart-banners", enabled); }
void SimulatedAdvertising::setBannerAnimation(bool enabled) { remember("banner-animation", enabled); }
void SimulatedAdvertising::setTabletBanners(bool enabled) { remember("tablet-banners", enabled); }
void SimulatedAdvertising::setBannerBackground(bool enabled) { remember("banner-background", enabled); }
void SimulatedAdvertising::setChildDirectedTreatment(bool enabled) { remember("child-directed", enabled); }
void SimulatedAdvertising::muteVideosIfCallsMuted(bool enabled) { remember("mute-videos-if-call-muted", enabled); }
void SimulatedAdvertising::setSharedAdsInstanceAcrossActivities(bool enabled) { remember("shared-instance", enabled); }
void SimulatedAdvertising::setAutoCache(int kind, bool enabled) { remember("autocache " + std::to_string(kind), enabled); }

void SimulatedAdvertising::initialize(std::string_view appKey, int kinds, bool hasConsent) {
  api("initialize " + std::to_string(kinds) + " consent=" + flag(hasConsent));
  // An invalid key does not throw: initialised_ stays or becomes false, available then refuses
  // every kind, and a banner request outside manual mode ends in BannerFailedToLoad.
  initialised_ = validAppKey(appKey);
  if (!initialised_) runtime_.log().error("Advertising service: the application key is not valid; nothing will be shown");
}

// Only the fact that a record was given reaches the trace; its content has no influence on the
// simulation.
void SimulatedAdvertising::initialize(std::string_view appKey, int kinds, const ConsentRecord&) {
  api("initialize " + std::to_string(kinds) + " consent=record");
  initialised_ = validAppKey(appKey);
  if (!initialised_) runtime_.log().error("Advertising service: the application key is not valid; nothing will be shown");
}

Subscription SimulatedAdvertising::setBannerCallbacks(BannerListener& listener) {
  api("receiver banner");
  return banner_.subscribe(listener);
}

Subscription SimulatedAdvertising::setInterstitialCallbacks(InterstitialListener& listener) {
  api("receiver interstitial");
  return interstitial_.subscribe(listener);
}

Subscription SimulatedAdvertising::setRewardedVideoCallbacks(RewardedVideoListener& listener) {
  api("receiver rewarded");
  return rewarded_.subscribe(listener);
}

// One showing_ serves both full-screen kinds, so while an interstitial is on screen a loaded
// rewarded video is not available either. Looking up with find keeps a mere question from adding
// an entry to loaded_.
bool SimulatedAdvertising::available(int kind) const {
  const auto found = loaded_.find(kind);
  return initialised_ && found != loaded_.end() && found->second && !showing_;
}

bool SimulatedAdvertising::canShow(int kind) {
  const bool answer = available(kind);
  api("can-show " + std::to_string(kind) + " -> " + flag(answer));
  return answer;
}

bool SimulatedAdvertising::canShow(int kind, std::string_view placement) {
  const bool answer = available(kind);
  api("can-show " + std::to_string(kind) + " " + std::string(placement) + " -> " + flag(answer));
  return answer;
}

void SimulatedAdvertising::show(int kind) {
  api("show " + std::to_string(kind));
  showKind(kind);
}

void SimulatedAdvertising::show(int kind, std::string_view placement) {
  api("show " + std::to_string(kind) + " " + std::string(placement));
  showKind(kind);
}

// Common part of both show calls, which differ only in their trace line. Banners need no earlier
// cache and never touch showing_; the two full-screen kinds must be available first, and other
// kinds are ignored.
void SimulatedAdvertising::showKind(int kind) {
  if (isBanner(kind)) {
    if (settings_.fill == AdFill::Manual) return;
    if (!initialised_ || settings_.fill == AdFill::NoFill) return soon(AdEvent::BannerFailedToLoad);
    bannerShown_ = true;
    // Loaded is scheduled before shown, and the timeline keeps that order for equal times.
    soon(AdEvent::BannerLoaded, {std::to_string(kBannerHeight), "false"});
    soon(AdEvent::BannerShown);
    return;
  }
  const bool interstitial = kind == ad_kind::interstitial;
  if (!interstitial && kind != ad_kind::rewardedVideo) return;
  // A refused show leaves loaded_ and showing_ as they were, so an ad already on screen is not
  // disturbed.
  if (!available(kind)) return soon(interstitial ? AdEvent::InterstitialShowFailed : AdEvent::RewardedVideoShowFailed);
  // Showing uses the ad up: the next show of this kind fails until the kind is loaded again.
  loaded_[kind] = false;
  showing_ = kind;
  shownAt_ = runtime_.clock().now();
  // The state above is set in manual mode too, so closeShown and a named close event have an ad to
  // end.
  if (settings_.fill == AdFill::Manual) return;
  if (interstitial) {
    soon(AdEvent::InterstitialShown);
    if (settings_.closeOnTimers) {
      // Owned by &showing_, so that closeShown can drop this close and send an earlier one. With
      // closeOnTimers off, the ad stays until closeShown or a named close event ends it.
      later(settings_.interstitialDuration, &showing_, AdEvent::InterstitialClosed, {}, [this] { showing_.reset(); });
    }
    return;
  }
  soon(AdEvent::RewardedVideoShown);
  if (settings_.closeOnTimers) {
    // A plain timer and not an event, because its end may announce two events, and each writes its
    // own trace line.
    timeline_.timer(settings_.rewardDuration, &showing_, [this] {
      finishRewardedVideo(settings_.rewardOutcome == RewardOutcome::Finish);
    });
  }
}

// A finished video gives "onRewardedVideoFinished 1 coins" and then "onRewardedVideoClosed true";
// one that was skipped gives only "onRewardedVideoClosed false". showing_ is reset before either,
// so a handler may already show the next ad.
void SimulatedAdvertising::finishRewardedVideo(bool finished) {
  // The finished event comes first, then the close, as a player that reached its end reports them.
  showing_.reset();
  if (finished) announce(AdEvent::RewardedVideoFinished, {std::string(kRewardAmount), std::string(kRewardName)});
  announce(AdEvent::RewardedVideoClosed, {flag(finished)});
}

void SimulatedAdvertising::closeShown(bool watchedToTheEnd) {
  if (!showing_) return;
  // Drops the automatic end first; otherwise the same ad would close a second time when its timer
  // ran out.
  timeline_.cancel(&showing_);
  if (*showing_ == ad_kind::interstitial) {
    // showing_ stays set until the close event is delivered, so no other full-screen ad can start
    // before then.
    soon(AdEvent::InterstitialClosed, {}, [this] { showing_.reset(); });
  } else {
    timeline_.timer(0, &showing_, [this, watchedToTheEnd] { finishRewardedVideo(watchedToTheEnd); });
  }
}

double SimulatedAdvertising::rewardSecondsLeft() const {
  // An empty showing_ also compares unequal, so this covers both no ad and an interstitial.
  if (showing_ != ad_kind::rewardedVideo) return 0;
  const engine::Clock& clock = runtime_.clock();
  // Converted before dividing, to keep fractions of a second. With 1000 ticks per second, 2500
  // ticks since the show and a duration of 10, 7.5 seconds are left; past the duration the result
  // stays at 0.
  const double shown = static_cast<double>(clock.now() - shownAt_) / static_cast<double>(clock.ticksPerSecond());
  return std::max(0.0, settings_.rewardDuration - shown);
}

void SimulatedAdvertising::hide(int kind) {
  api("hide " + std::to_string(kind));
  if (isBanner(kind)) bannerShown_ = false;
}

// Leaves a trace line and changes no state; y comes before x in both the parameters and the trace.
void SimulatedAdvertising::showBannerView(int y, int x, std::string_view placement) {
  api("banner-view " + std::to_string(y) + " " + std::to_string(x) + " " + std::string(placement));
}

void SimulatedAdvertising::hideBannerView() { api("hide-banner-view"); }

void SimulatedAdvertising::destroy(int kind) {
  api("destroy " + std::to_string(kind));
  if (isBanner(kind)) bannerShown_ = false;
}

void SimulatedAdvertising::cache(int kind) {
  api("load " + std::to_string(kind));
  if (settings_.fill == AdFill::Manual) return;
  const bool interstitial = kind == ad_kind::interstitial;
  if (!interstitial && kind != ad_kind::rewardedVideo) return;
  if (settings_.fill == AdFill::NoFill) {
    later(settings_.loadDelay, this, interstitial ? AdEvent::InterstitialFailedToLoad : AdEvent::RewardedVideoFailedToLoad);
    return;
  }
  // The ad becomes available when the event is delivered after loadDelay, not when cache is
  // called.
  later(settings_.loadDelay, this, interstitial ? AdEvent::InterstitialLoaded : AdEvent::RewardedVideoLoaded, {"false"},
        [this, kind] { loaded_[kind] = true; });
}

// Registers the listener and schedules no answer; deliverPermission sends one.
Subscription SimulatedAdvertising::requestAndroidMPermissions(PermissionListener& listener) {
  api("permissions");
  return permissions_.subscribe(listener);
}

// Sets the state directly, with no event and no trace line.
void SimulatedAdvertising::setLoaded(int kind, bool loaded) { loaded_[kind] = loaded; }

// Checks everything before scheduling, so false means that nothing will happen: for
// "onBannerLoaded", {"50", "false"} is accepted, {"50"} has the wrong count and {"50", "no"} fails
// as a flag. True means that the event is scheduled, not that a listener got it.
bool SimulatedAdvertising::deliverNamed(std::string_view name, const std::vector<std::string>& arguments) {
  const AdEventName* event = findAdEvent(name);
  if (event == nullptr || event->arguments.size() != arguments.size()) return false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (!argumentFits(event->arguments[i], arguments[i])) return false;
  }
  // What the event tells of the service's own state, as a real service's event would.
  std::function<void()> effect;
  // Without these effects canShow would contradict the events the app has just received. Kinds of
  // event that change no state here keep an empty effect, which later skips.
  switch (event->event) {
    case AdEvent::BannerShown: effect = [this] { bannerShown_ = true; }; break;
    case AdEvent::InterstitialLoaded: effect = [this] { loaded_[ad_kind::interstitial] = true; }; break;
    case AdEvent::InterstitialExpired: effect = [this] { loaded_[ad_kind::interstitial] = false; }; break;
    case AdEvent::RewardedVideoLoaded: effect = [this] { loaded_[ad_kind::rewardedVideo] = true; }; break;
    case AdEvent::RewardedVideoExpired: effect = [this] { loaded_[ad_kind::rewardedVideo] = false; }; break;
    case AdEvent::InterstitialShowFailed:
    case AdEvent::InterstitialClosed:
    case AdEvent::RewardedVideoShowFailed:
    case AdEvent::RewardedVideoClosed: effect = [this] { showing_.reset(); }; break;
    default: break;
  }
  soon(event->event, arguments, std::move(effect));
  return true;
}

// Any name other than "write-external-storage" goes to the location handler. The result is passed
// on unchanged.
void SimulatedAdvertising::deliverPermission(std::string_view permission, int result) {
  const bool storage = permission == "write-external-storage";
  const std::string handler = storage ? "writeExternalStorageResponse" : "accessCoarseLocationResponse";
  timeline_.after(
      0, this, handler + " " + std::to_string(result),
      [this, storage, result] {
        // The timeline runs this callback even when nobody is registered, so the slot must be
        // tested before it is used.
        if (!permissions_) return;
        if (storage) {
          permissions_->writeExternalStorageResponse(result);
        } else {
          permissions_->accessCoarseLocationResponse(result);
        }
      },
      [this] { return static_cast<bool>(permissions_); });
}

}  // namespace platform
