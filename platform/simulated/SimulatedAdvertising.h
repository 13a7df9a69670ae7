// An advertising mediation service that behaves like a real one in test mode, without a network: a
// load succeeds or fails after a delay, an advertisement can be shown once it has loaded and the
// service was initialised, showing consumes it, and every event comes on a later frame. The headless
// host closes what it shows on timers; the window host leaves that to the person.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AdvertisingService.h"
#include "platform/simulated/AdEventNames.h"
#include "platform/simulated/EventTimeline.h"

namespace platform {

enum class AdFill { Fill, NoFill, Manual };
enum class RewardOutcome { Finish, Skip };

struct AdSimulationSettings {
  AdFill fill{AdFill::Fill};
  double loadDelay{0.5};
  double interstitialDuration{3};
  double rewardDuration{5};
  RewardOutcome rewardOutcome{RewardOutcome::Finish};
  // False in the window host, where the person closes what is shown.
  bool closeOnTimers{true};

  bool operator==(const AdSimulationSettings&) const = default;
};

class SimulatedAdvertising final : public AdvertisingService {
 public:
  SimulatedAdvertising(engine::Runtime& runtime, EventTimeline& timeline, AdSimulationSettings settings);
  SimulatedAdvertising(const SimulatedAdvertising&) = delete;
  SimulatedAdvertising& operator=(const SimulatedAdvertising&) = delete;
  ~SimulatedAdvertising() override;

  void setTesting(bool testing) override;
  void disableLocationPermissionCheck() override;
  void setTriggerOnLoadedOnPrecache(int kind, bool enabled) override;
  void setSmartBanners(bool enabled) override;
  void setBannerAnimation(bool enabled) override;
  void setTabletBanners(bool enabled) override;
  void setBannerBackground(bool enabled) override;
  void setChildDirectedTreatment(bool enabled) override;
  void muteVideosIfCallsMuted(bool enabled) override;
  void setSharedAdsInstanceAcrossActivities(bool enabled) override;
  void setAutoCache(int kind, bool enabled) override;
  void initialize(std::string_view appKey, int kinds, bool hasConsent) override;
  void initialize(std::string_view appKey, int kinds, const ConsentRecord& consent) override;
  Subscription setBannerCallbacks(BannerListener& listener) override;
  Subscription setInterstitialCallbacks(InterstitialListener& listener) override;
  Subscription setRewardedVideoCallbacks(RewardedVideoListener& listener) override;
  bool canShow(int kind) override;
  bool canShow(int kind, std::string_view placement) override;
  bool isReady(int kind) const override { return available(kind); }
  void show(int kind) override;
  void show(int kind, std::string_view placement) override;
  void hide(int kind) override;
  void showBannerView(int y, int x, std::string_view placement) override;
  void hideBannerView() override;
  void destroy(int kind) override;
  void cache(int kind) override;
  Subscription requestAndroidMPermissions(PermissionListener& listener) override;

  // What the service holds, for the window host's drawing and for tests.
  bool initialised() const { return initialised_; }
  std::optional<bool> setting(std::string_view name) const;
  std::optional<int> showing() const { return showing_; }
  bool bannerShown() const { return bannerShown_; }
  // Seconds a rewarded video still has to play before it pays; 0 once it may be closed with its reward.
  double rewardSecondsLeft() const;
  // The person closes the shown advertisement; a rewarded video closed before its end pays nothing.
  void closeShown(bool watchedToTheEnd);
  // A scenario's `ad ready KIND yes|no`.
  void setLoaded(int kind, bool loaded);

  // A scenario's `ad EVENT ARGS`: delivered at the next frame, with the state change it implies.
  // Returns false for an event name the service does not have or arguments that do not fit it.
  bool deliverNamed(std::string_view name, const std::vector<std::string>& arguments);
  void deliverPermission(std::string_view permission, int result);

 private:
  void api(const std::string& operation) const;
  AdReceivers receivers() const;
  // One of this service's events, after a delay: an `event` line only while the app has a receiver
  // for it. `effect` is the service's own change of state that goes with it, made first.
  void later(double seconds, const void* owner, AdEvent event, std::vector<std::string> arguments = {},
             std::function<void()> effect = {});
  void soon(AdEvent event, std::vector<std::string> arguments = {}, std::function<void()> effect = {});
  // The same, delivered at once, for a timer that ends in events.
  void announce(AdEvent event, std::vector<std::string> arguments);
  void remember(const std::string& name, bool value);
  bool available(int kind) const;
  void showKind(int kind);
  void finishRewardedVideo(bool finished);

  engine::Runtime& runtime_;
  EventTimeline& timeline_;
  AdSimulationSettings settings_;
  std::shared_ptr<int> alive_{std::make_shared<int>(0)};
  std::map<std::string, bool, std::less<>> settingValues_;
  bool initialised_{false};
  std::map<int, bool> loaded_;
  std::optional<int> showing_;
  engine::Ticks shownAt_{0};
  bool bannerShown_{false};
  ListenerSlot<BannerListener> banner_{alive_};
  ListenerSlot<InterstitialListener> interstitial_{alive_};
  ListenerSlot<RewardedVideoListener> rewarded_{alive_};
  ListenerSlot<PermissionListener> permissions_{alive_};
};

}  // namespace platform
