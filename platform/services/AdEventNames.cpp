#include "platform/services/AdEventNames.h"

#include <charconv>
#include <cstdlib>

namespace platform {

std::span<const AdEventName> adEventNames() {
  using enum EventArgument;
  static const std::vector<AdEventName> names{
      {"onBannerLoaded", {Integer, Flag}},
      {"onBannerFailedToLoad", {}},
      {"onBannerShown", {}},
      {"onBannerClicked", {}},
      {"onBannerExpired", {}},
      {"onInterstitialLoaded", {Flag}},
      {"onInterstitialFailedToLoad", {}},
      {"onInterstitialShowFailed", {}},
      {"onInterstitialShown", {}},
      {"onInterstitialClosed", {}},
      {"onInterstitialClicked", {}},
      {"onInterstitialExpired", {}},
      {"onRewardedVideoLoaded", {Flag}},
      {"onRewardedVideoFailedToLoad", {}},
      {"onRewardedVideoShowFailed", {}},
      {"onRewardedVideoShown", {}},
      {"onRewardedVideoFinished", {Number, Text}},
      {"onRewardedVideoClosed", {Flag}},
      {"onRewardedVideoExpired", {}},
      {"onRewardedVideoClicked", {}},
  };
  return names;
}

const AdEventName* findAdEvent(std::string_view name) {
  for (const auto& event : adEventNames()) {
    if (event.name == name) return &event;
  }
  return nullptr;
}

bool parseFlag(std::string_view text) { return text == "true"; }

bool argumentFits(EventArgument kind, std::string_view text) {
  switch (kind) {
    case EventArgument::Flag: return text == "true" || text == "false";
    case EventArgument::Integer: {
      int value = 0;
      const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
      return result.ec == std::errc{} && result.ptr == text.data() + text.size();
    }
    case EventArgument::Number: {
      double value = 0;
      const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
      return result.ec == std::errc{} && result.ptr == text.data() + text.size();
    }
    case EventArgument::Text: return !text.empty();
  }
  return false;
}

}  // namespace platform
