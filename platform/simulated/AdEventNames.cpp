/*
 * Turns event names and text arguments into typed calls on the app's ad listeners. A caller finds
 * a table entry by name or by AdEvent value, checks the number of arguments and the form of each
 * with argumentFits, and then calls the entry's deliver function, which parses the texts and calls
 * the handler if a listener is registered. Parsing at delivery reports no errors, so text from
 * outside has to be checked first. The table is built once and lives until the program ends, so
 * callers may keep pointers and references to its entries.
 */
#include "platform/simulated/AdEventNames.h"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

// Ignores the parser's result: "50" gives 50, and text that does not parse leaves 0. The index
// must exist, because arguments[i] is not range-checked.
int integerAt(const std::vector<std::string>& arguments, std::size_t i) {
  int value = 0;
  std::from_chars(arguments[i].data(), arguments[i].data() + arguments[i].size(), value);
  return value;
}

// As integerAt, but for fractions such as "2.5"; from_chars reads the decimal point the same way
// in any locale.
double numberAt(const std::vector<std::string>& arguments, std::size_t i) {
  double value = 0;
  std::from_chars(arguments[i].data(), arguments[i].data() + arguments[i].size(), value);
  return value;
}

bool flagAt(const std::vector<std::string>& arguments, std::size_t i) { return parseFlag(arguments[i]); }

using Arguments = const std::vector<std::string>&;

}  // namespace

bool AdReceivers::has(AdReceiverKind kind) const {
  switch (kind) {
    case AdReceiverKind::Banner: return banner != nullptr;
    case AdReceiverKind::Interstitial: return interstitial != nullptr;
    case AdReceiverKind::RewardedVideo: return rewarded != nullptr;
  }
  // Reached only for a value outside the enumeration.
  return false;
}

std::span<const AdEventName> adEventNames() {
  using enum EventArgument;
  using Kind = AdReceiverKind;
  using R = const AdReceivers&;
  // Entries must stand in the order of the AdEvent enumerators, because adEventInfo uses the value
  // as an index: RewardedVideoFinished is 16, so it is the seventeenth entry. A new event goes at
  // the same place in both lists, and its argument kinds must cover what its deliver function
  // reads, since a[1] on a shorter list is out of bounds.
  static const std::vector<AdEventName> names{
      {AdEvent::BannerLoaded, "onBannerLoaded", Kind::Banner, {Integer, Flag},
       [](R r, Arguments a) { if (r.banner) r.banner->onBannerLoaded(integerAt(a, 0), flagAt(a, 1)); }},
      {AdEvent::BannerFailedToLoad, "onBannerFailedToLoad", Kind::Banner, {},
       [](R r, Arguments) { if (r.banner) r.banner->onBannerFailedToLoad(); }},
      {AdEvent::BannerShown, "onBannerShown", Kind::Banner, {}, [](R r, Arguments) { if (r.banner) r.banner->onBannerShown(); }},
      {AdEvent::BannerClicked, "onBannerClicked", Kind::Banner, {},
       [](R r, Arguments) { if (r.banner) r.banner->onBannerClicked(); }},
      {AdEvent::BannerExpired, "onBannerExpired", Kind::Banner, {},
       [](R r, Arguments) { if (r.banner) r.banner->onBannerExpired(); }},
      {AdEvent::InterstitialLoaded, "onInterstitialLoaded", Kind::Interstitial, {Flag},
       [](R r, Arguments a) { if (r.interstitial) r.interstitial->onInterstitialLoaded(flagAt(a, 0)); }},
      {AdEvent::InterstitialFailedToLoad, "onInterstitialFailedToLoad", Kind::Interstitial, {},
       [](R r, Arguments) { if (r.interstitial) r.interstitial->onInterstitialFailedToLoad(); }},
      {AdEvent::InterstitialShowFailed, "onInterstitialShowFailed", Kind::Interstitial, {},
       [](R r, Arguments) { if (r.interstitial) r.interstitial->onInterstitialShowFailed(); }},
      {AdEvent::InterstitialShown, "onInterstitialShown", Kind::Interstitial, {},
       [](R r, Arguments) { if (r.interstitial) r.interstitial->onInterstitialShown(); }},
      {AdEvent::InterstitialClosed, "onInterstitialClosed", Kind::Interstitial, {},
       [](R r, Arguments) { if (r.interstitial) r.interstitial->onInterstitialClosed(); }},
      {AdEvent::InterstitialClicked, "onInterstitialClicked", Kind::Interstitial, {},
       [](R r, Arguments) { if (r.interstitial) r.interstitial->onInterstitialClicked(); }},
      {AdEvent::InterstitialExpired, "onInterstitialExpired", Kind::Interstitial, {},
       [](R r, Arguments) { if (r.interstitial) r.interstitial->onInterstitialExpired(); }},
      {AdEvent::RewardedVideoLoaded, "onRewardedVideoLoaded", Kind::RewardedVideo, {Flag},
       [](R r, Arguments a) { if (r.rewarded) r.rewarded->onRewardedVideoLoaded(flagAt(a, 0)); }},
      {AdEvent::RewardedVideoFailedToLoad, "onRewardedVideoFailedToLoad", Kind::RewardedVideo, {},
       [](R r, Arguments) { if (r.rewarded) r.rewarded->onRewardedVideoFailedToLoad(); }},
      {AdEvent::RewardedVideoShowFailed, "onRewardedVideoShowFailed", Kind::RewardedVideo, {},
       [](R r, Arguments) { if (r.rewarded) r.rewarded->onRewardedVideoShowFailed(); }},
      {AdEvent::RewardedVideoShown, "onRewardedVideoShown", Kind::RewardedVideo, {},
       [](R r, Arguments) { if (r.rewarded) r.rewarded->onRewardedVideoShown(); }},
      {AdEvent::RewardedVideoFinished, "onRewardedVideoFinished", Kind::RewardedVideo, {Number, Text},
       [](R r, Arguments a) { if (r.rewarded) r.rewarded->onRewardedVideoFinished(numberAt(a, 0), a[1]); }},
      {AdEvent::RewardedVideoClosed, "onRewardedVideoClosed", Kind::RewardedVideo, {Flag},
       [](R r, Arguments a) { if (r.rewarded) r.rewarded->onRewardedVideoClosed(flagAt(a, 0)); }},
      {AdEvent::RewardedVideoExpired, "onRewardedVideoExpired", Kind::RewardedVideo, {},
       [](R r, Arguments) { if (r.rewarded) r.rewarded->onRewardedVideoExpired(); }},
      {AdEvent::RewardedVideoClicked, "onRewardedVideoClicked", Kind::RewardedVideo, {},
       [](R r, Arguments) { if (r.rewarded) r.rewarded->onRewardedVideoClicked(); }},
  };
  return names;
}

const AdEventName* findAdEvent(std::string_view name) {
  for (const auto& event : adEventNames()) {
    if (event.name == name) return &event;
  }
  return nullptr;
}

const AdEventName& adEventInfo(AdEvent event) { return adEventNames()[static_cast<std::size_t>(event)]; }

// Anything but the exact text "true" gives false, so "True" and "1" do too; argumentFits is what
// refuses them.
bool parseFlag(std::string_view text) { return text == "true"; }

bool argumentFits(EventArgument kind, std::string_view text) {
  switch (kind) {
    case EventArgument::Flag: return text == "true" || text == "false";
    case EventArgument::Integer: {
      int value = 0;
      const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
      // Both tests are needed: "12x" parses as 12 but stops before the x, and a number too large
      // for int sets ec. Empty text sets ec as well.
      return result.ec == std::errc{} && result.ptr == text.data() + text.size();
    }
    case EventArgument::Number: {
      double value = 0;
      const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
      // from_chars also accepts "inf" and "nan", which isfinite then refuses.
      return result.ec == std::errc{} && result.ptr == text.data() + text.size() && std::isfinite(value);
    }
    // Arguments are joined with spaces in an event's description, so a space inside one would blur
    // where it ends.
    case EventArgument::Text: return !text.empty() && text.find(' ') == std::string_view::npos;
  }
  return false;
}

}  // namespace platform
