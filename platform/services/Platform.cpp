#include "platform/services/Platform.h"

#include <stdexcept>
#include <string>

#include "platform/services/ConsentManager.h"

namespace platform {
namespace {
Services installed;

template <class Service>
Service& require(Service* service, const char* what) {
  if (service == nullptr) throw std::logic_error(std::string("the host provides no ") + what);
  return *service;
}
}  // namespace

const Services& installedServices() { return installed; }

AdvertisingService& advertising() { return require(installed.advertising, "advertising service"); }

ConsentManager& consentManager() { return require(installed.consent, "consent manager"); }

Storage& storage() { return require(installed.storage, "device storage"); }

Gallery& gallery() { return require(installed.gallery, "photo gallery"); }

FileOpener& fileOpener() { return require(installed.opener, "file opener"); }

AddressOpener& addressOpener() { return require(installed.addresses, "address opener"); }

AndroidBridge& androidBridge() { return require(installed.android, "bridge to Android's classes"); }

ConsentManager& fetchConsentManager() { return consentManager().fetch(); }

PlatformScope::PlatformScope(Services services) : previous_(installed) { installed = services; }

PlatformScope::~PlatformScope() { installed = previous_; }

}  // namespace platform
