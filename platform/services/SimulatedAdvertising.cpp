#include "platform/services/SimulatedAdvertising.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/services/AdEventNames.h"
#include "platform/services/ConsentManager.h"

namespace platform {
namespace {

std::string flag(bool value) { return value ? "true" : "false"; }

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

constexpr int kBannerHeight = 50;
constexpr double kRewardAmount = 1;
constexpr std::string_view kRewardName = "coins";

}  // namespace

SimulatedAdvertising::SimulatedAdvertising(engine::Runtime& runtime, EventTimeline& timeline, AdSimulationSettings settings)
    : runtime_(runtime), timeline_(timeline), settings_(settings) {}

SimulatedAdvertising::~SimulatedAdvertising() {
  timeline_.cancel(this);
  timeline_.cancel(&showing_);
}

bool SimulatedAdvertising::hasReceiverFor(std::string_view event) const {
  if (event.starts_with("onBanner")) return banner_ != nullptr;
  if (event.starts_with("onInterstitial")) return interstitial_ != nullptr;
  if (event.starts_with("onRewardedVideo")) return rewarded_ != nullptr;
  return permissions_ != nullptr;
}

void SimulatedAdvertising::later(double seconds, const void* owner, std::string description, std::function<void()> deliver) {
  const std::string event = description;
  timeline_.after(seconds, owner, std::move(description), std::move(deliver),
                  [this, event] { return hasReceiverFor(event); });
}

void SimulatedAdvertising::soon(std::string description, std::function<void()> deliver) {
  later(0, this, std::move(description), std::move(deliver));
}

void SimulatedAdvertising::announce(const std::string& description, const std::function<void()>& deliver) {
  if (hasReceiverFor(description)) {
    timeline_.deliverNow(description, deliver);
  } else {
    deliver();
  }
}

void SimulatedAdvertising::api(const std::string& operation) const { runtime_.report("api", "ads " + operation); }

void SimulatedAdvertising::remember(const std::string& name, bool value) {
  settingValues_[name] = value;
  api(name + " " + flag(value));
}

std::optional<bool> SimulatedAdvertising::setting(std::string_view name) const {
  const auto found = settingValues_.find(name);
  if (found == settingValues_.end()) return std::nullopt;
  return found->second;
}

void SimulatedAdvertising::setTesting(bool testing) { remember("testing", testing); }
void SimulatedAdvertising::disableLocationPermissionCheck() { remember("location-check", false); }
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
  initialised_ = validAppKey(appKey);
  if (!initialised_) runtime_.log().error("Advertising service: the application key is not valid; nothing will be shown");
}

void SimulatedAdvertising::initialize(std::string_view appKey, int kinds, const ConsentRecord&) {
  api("initialize " + std::to_string(kinds) + " consent=record");
  initialised_ = validAppKey(appKey);
  if (!initialised_) runtime_.log().error("Advertising service: the application key is not valid; nothing will be shown");
}

void SimulatedAdvertising::setBannerCallbacks(BannerListener* listener) {
  api("receiver banner");
  banner_ = listener;
}

void SimulatedAdvertising::setInterstitialCallbacks(InterstitialListener* listener) {
  api("receiver interstitial");
  interstitial_ = listener;
}

void SimulatedAdvertising::setRewardedVideoCallbacks(RewardedVideoListener* listener) {
  api("receiver rewarded");
  rewarded_ = listener;
}

void SimulatedAdvertising::forget(const void* listener) {
  const auto same = [listener](const auto* registered) {
    return registered != nullptr && dynamic_cast<const void*>(registered) == listener;
  };
  if (same(banner_)) banner_ = nullptr;
  if (same(interstitial_)) interstitial_ = nullptr;
  if (same(rewarded_)) rewarded_ = nullptr;
  if (same(permissions_)) permissions_ = nullptr;
}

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

void SimulatedAdvertising::showKind(int kind) {
  if (isBanner(kind)) {
    if (settings_.fill == AdFill::Manual) return;
    if (!initialised_ || settings_.fill == AdFill::NoFill) {
      soon("onBannerFailedToLoad", [this] { if (banner_) banner_->onBannerFailedToLoad(); });
      return;
    }
    bannerShown_ = true;
    soon("onBannerLoaded " + std::to_string(kBannerHeight) + " false",
                   [this] { if (banner_) banner_->onBannerLoaded(kBannerHeight, false); });
    soon("onBannerShown", [this] { if (banner_) banner_->onBannerShown(); });
    return;
  }
  const bool interstitial = kind == ad_kind::interstitial;
  if (!interstitial && kind != ad_kind::rewardedVideo) return;
  if (!available(kind)) {
    if (interstitial) {
      soon("onInterstitialShowFailed", [this] { if (interstitial_) interstitial_->onInterstitialShowFailed(); });
    } else {
      soon("onRewardedVideoShowFailed", [this] { if (rewarded_) rewarded_->onRewardedVideoShowFailed(); });
    }
    return;
  }
  loaded_[kind] = false;
  showing_ = kind;
  shownAt_ = runtime_.clock().now();
  if (settings_.fill == AdFill::Manual) return;
  if (interstitial) {
    soon("onInterstitialShown", [this] { if (interstitial_) interstitial_->onInterstitialShown(); });
    if (settings_.closeOnTimers) {
      later(settings_.interstitialDuration, &showing_, "onInterstitialClosed", [this] {
        showing_.reset();
        if (interstitial_) interstitial_->onInterstitialClosed();
      });
    }
    return;
  }
  soon("onRewardedVideoShown", [this] { if (rewarded_) rewarded_->onRewardedVideoShown(); });
  if (settings_.closeOnTimers) {
    timeline_.timer(settings_.rewardDuration, &showing_, [this] {
      finishRewardedVideo(settings_.rewardOutcome == RewardOutcome::Finish);
    });
  }
}

void SimulatedAdvertising::finishRewardedVideo(bool finished) {
  // The finished event comes first, then the close, as a player that reached its end reports them.
  showing_.reset();
  if (finished) {
    announce("onRewardedVideoFinished 1 " + std::string(kRewardName), [this] {
      if (rewarded_) rewarded_->onRewardedVideoFinished(kRewardAmount, std::string(kRewardName));
    });
  }
  announce("onRewardedVideoClosed " + flag(finished), [this, finished] {
    if (rewarded_) rewarded_->onRewardedVideoClosed(finished);
  });
}

void SimulatedAdvertising::closeShown(bool watchedToTheEnd) {
  if (!showing_) return;
  timeline_.cancel(&showing_);
  if (*showing_ == ad_kind::interstitial) {
    soon("onInterstitialClosed", [this] {
      showing_.reset();
      if (interstitial_) interstitial_->onInterstitialClosed();
    });
  } else {
    timeline_.timer(0, &showing_, [this, watchedToTheEnd] { finishRewardedVideo(watchedToTheEnd); });
  }
}

double SimulatedAdvertising::rewardSecondsLeft() const {
  if (showing_ != ad_kind::rewardedVideo) return 0;
  const engine::Clock& clock = runtime_.clock();
  const double shown = static_cast<double>(clock.now() - shownAt_) / static_cast<double>(clock.ticksPerSecond());
  return std::max(0.0, settings_.rewardDuration - shown);
}

void SimulatedAdvertising::hide(int kind) {
  api("hide " + std::to_string(kind));
  if (isBanner(kind)) bannerShown_ = false;
}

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
    if (interstitial) {
      later(settings_.loadDelay, this, "onInterstitialFailedToLoad",
                      [this] { if (interstitial_) interstitial_->onInterstitialFailedToLoad(); });
    } else {
      later(settings_.loadDelay, this, "onRewardedVideoFailedToLoad",
                      [this] { if (rewarded_) rewarded_->onRewardedVideoFailedToLoad(); });
    }
    return;
  }
  if (interstitial) {
    later(settings_.loadDelay, this, "onInterstitialLoaded false", [this] {
      loaded_[ad_kind::interstitial] = true;
      if (interstitial_) interstitial_->onInterstitialLoaded(false);
    });
  } else {
    later(settings_.loadDelay, this, "onRewardedVideoLoaded false", [this] {
      loaded_[ad_kind::rewardedVideo] = true;
      if (rewarded_) rewarded_->onRewardedVideoLoaded(false);
    });
  }
}

void SimulatedAdvertising::requestAndroidMPermissions(PermissionListener* listener) {
  api("permissions");
  permissions_ = listener;
}

void SimulatedAdvertising::setLoaded(int kind, bool loaded) { loaded_[kind] = loaded; }

bool SimulatedAdvertising::deliverNamed(std::string_view name, const std::vector<std::string>& arguments) {
  const AdEventName* event = findAdEvent(name);
  if (event == nullptr || event->arguments.size() != arguments.size()) return false;
  std::string description(name);
  for (const auto& argument : arguments) description += " " + argument;
  const std::string handler(name);
  soon(description, [this, handler, arguments] {
    const auto flagAt = [&arguments](std::size_t i) { return parseFlag(arguments[i]); };
    if (handler == "onBannerLoaded") {
      if (banner_) banner_->onBannerLoaded(std::stoi(arguments[0]), flagAt(1));
    } else if (handler == "onBannerFailedToLoad") {
      if (banner_) banner_->onBannerFailedToLoad();
    } else if (handler == "onBannerShown") {
      bannerShown_ = true;
      if (banner_) banner_->onBannerShown();
    } else if (handler == "onBannerClicked") {
      if (banner_) banner_->onBannerClicked();
    } else if (handler == "onBannerExpired") {
      if (banner_) banner_->onBannerExpired();
    } else if (handler == "onInterstitialLoaded") {
      loaded_[ad_kind::interstitial] = true;
      if (interstitial_) interstitial_->onInterstitialLoaded(flagAt(0));
    } else if (handler == "onInterstitialFailedToLoad") {
      if (interstitial_) interstitial_->onInterstitialFailedToLoad();
    } else if (handler == "onInterstitialShowFailed") {
      showing_.reset();
      if (interstitial_) interstitial_->onInterstitialShowFailed();
    } else if (handler == "onInterstitialShown") {
      if (interstitial_) interstitial_->onInterstitialShown();
    } else if (handler == "onInterstitialClosed") {
      showing_.reset();
      if (interstitial_) interstitial_->onInterstitialClosed();
    } else if (handler == "onInterstitialClicked") {
      if (interstitial_) interstitial_->onInterstitialClicked();
    } else if (handler == "onInterstitialExpired") {
      loaded_[ad_kind::interstitial] = false;
      if (interstitial_) interstitial_->onInterstitialExpired();
    } else if (handler == "onRewardedVideoLoaded") {
      loaded_[ad_kind::rewardedVideo] = true;
      if (rewarded_) rewarded_->onRewardedVideoLoaded(flagAt(0));
    } else if (handler == "onRewardedVideoFailedToLoad") {
      if (rewarded_) rewarded_->onRewardedVideoFailedToLoad();
    } else if (handler == "onRewardedVideoShowFailed") {
      showing_.reset();
      if (rewarded_) rewarded_->onRewardedVideoShowFailed();
    } else if (handler == "onRewardedVideoShown") {
      if (rewarded_) rewarded_->onRewardedVideoShown();
    } else if (handler == "onRewardedVideoFinished") {
      double amount = 0;
      std::from_chars(arguments[0].data(), arguments[0].data() + arguments[0].size(), amount);
      if (rewarded_) rewarded_->onRewardedVideoFinished(amount, arguments[1]);
    } else if (handler == "onRewardedVideoClosed") {
      showing_.reset();
      if (rewarded_) rewarded_->onRewardedVideoClosed(flagAt(0));
    } else if (handler == "onRewardedVideoExpired") {
      loaded_[ad_kind::rewardedVideo] = false;
      if (rewarded_) rewarded_->onRewardedVideoExpired();
    } else if (handler == "onRewardedVideoClicked") {
      if (rewarded_) rewarded_->onRewardedVideoClicked();
    }
  });
  return true;
}

void SimulatedAdvertising::deliverPermission(std::string_view permission, int result) {
  const bool storage = permission == "write-external-storage";
  const std::string handler = storage ? "writeExternalStorageResponse" : "accessCoarseLocationResponse";
  soon(handler + " " + std::to_string(result), [this, storage, result] {
    if (!permissions_) return;
    if (storage) {
      permissions_->writeExternalStorageResponse(result);
    } else {
      permissions_->accessCoarseLocationResponse(result);
    }
  });
}

}  // namespace platform
