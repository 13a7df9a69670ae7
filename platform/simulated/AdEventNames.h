// The advertising events, written once: each event's name (the name of the app's handler), the
// kinds of its arguments, and how it is handed to the app's receiver. The simulated service
// delivers its own events through this table, and a scenario line is checked against it before
// the run and delivered through it during the run.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AdvertisingService.h"

namespace platform {

enum class EventArgument { Flag, Integer, Number, Text };

enum class AdEvent {
  BannerLoaded,
  BannerFailedToLoad,
  BannerShown,
  BannerClicked,
  BannerExpired,
  InterstitialLoaded,
  InterstitialFailedToLoad,
  InterstitialShowFailed,
  InterstitialShown,
  InterstitialClosed,
  InterstitialClicked,
  InterstitialExpired,
  RewardedVideoLoaded,
  RewardedVideoFailedToLoad,
  RewardedVideoShowFailed,
  RewardedVideoShown,
  RewardedVideoFinished,
  RewardedVideoClosed,
  RewardedVideoExpired,
  RewardedVideoClicked,
};

enum class AdReceiverKind { Banner, Interstitial, RewardedVideo };

// The app's current receivers; null where none is registered.
struct AdReceivers {
  BannerListener* banner{nullptr};
  InterstitialListener* interstitial{nullptr};
  RewardedVideoListener* rewarded{nullptr};
  bool has(AdReceiverKind kind) const;
};

struct AdEventName {
  AdEvent event;
  std::string_view name;
  AdReceiverKind receiver;
  std::vector<EventArgument> arguments;
  // Calls the receiver's handler with the arguments, which fit `arguments`; nothing without one.
  void (*deliver)(const AdReceivers& receivers, const std::vector<std::string>& arguments);
};

std::span<const AdEventName> adEventNames();
const AdEventName* findAdEvent(std::string_view name);
const AdEventName& adEventInfo(AdEvent event);

// Checks one argument's text: "true"/"false" for flags, a whole number, a finite number, or any
// text without spaces.
bool argumentFits(EventArgument kind, std::string_view text);
bool parseFlag(std::string_view text);

}  // namespace platform
