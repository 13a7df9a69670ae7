#include "platform/services/ConsentManager.h"

#include <array>
#include <utility>

namespace platform {
namespace {

constexpr std::array kShouldShowNames{std::pair{ShouldShow::Unknown, std::string_view{"UNKNOWN"}},
                                      std::pair{ShouldShow::Yes, std::string_view{"TRUE"}},
                                      std::pair{ShouldShow::No, std::string_view{"FALSE"}}};
constexpr std::array kStatusNames{std::pair{ConsentStatus::Unknown, std::string_view{"UNKNOWN"}},
                                  std::pair{ConsentStatus::NonPersonalized, std::string_view{"NON_PERSONALIZED"}},
                                  std::pair{ConsentStatus::PartlyPersonalized, std::string_view{"PARTLY_PERSONALIZED"}},
                                  std::pair{ConsentStatus::Personalized, std::string_view{"PERSONALIZED"}}};
constexpr std::array kZoneNames{std::pair{ConsentZone::Unknown, std::string_view{"UNKNOWN"}},
                                std::pair{ConsentZone::None, std::string_view{"NONE"}},
                                std::pair{ConsentZone::Gdpr, std::string_view{"GDPR"}},
                                std::pair{ConsentZone::Ccpa, std::string_view{"CCPA"}}};

template <class Table, class Value>
std::string_view nameIn(const Table& table, Value value) {
  for (const auto& [candidate, name] : table) {
    if (candidate == value) return name;
  }
  return "UNKNOWN";
}

template <class Table>
auto valueIn(const Table& table, std::string_view name) -> std::optional<decltype(table[0].first)> {
  for (const auto& [value, candidate] : table) {
    if (candidate == name) return value;
  }
  return std::nullopt;
}

}  // namespace

std::string_view nameOf(ShouldShow value) { return nameIn(kShouldShowNames, value); }
std::string_view nameOf(ConsentStatus value) { return nameIn(kStatusNames, value); }
std::string_view nameOf(ConsentZone value) { return nameIn(kZoneNames, value); }
std::optional<ShouldShow> shouldShowNamed(std::string_view name) { return valueIn(kShouldShowNames, name); }
std::optional<ConsentStatus> statusNamed(std::string_view name) { return valueIn(kStatusNames, name); }
std::optional<ConsentZone> zoneNamed(std::string_view name) { return valueIn(kZoneNames, name); }

HasConsent ConsentRecord::hasConsentForVendor(std::string_view bundle) const {
  const auto found = vendors.find(std::string(bundle));
  return found == vendors.end() ? HasConsent::Unknown : found->second;
}

std::string ConsentRecord::toString() const {
  std::string text = "{status=" + std::string(nameOf(status)) + ", zone=" + std::string(nameOf(zone)) +
                     ", iabConsentString=\"" + iabConsentString + "\", vendors={";
  bool first = true;
  for (const auto& [bundle, answer] : vendors) {
    text += (first ? "" : ", ") + bundle + "=" + std::string(nameOf(answer));
    first = false;
  }
  return text + "}}";
}

}  // namespace platform
