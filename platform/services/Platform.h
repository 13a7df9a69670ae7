// Where the app finds the outside services it talks to. A host installs its implementations for as
// long as it runs (PlatformScope); the scripts ask for them by what they are, never by which host
// provides them.
#pragma once

#include <string_view>

namespace platform {

class AddressOpener;
class AdvertisingService;
class AndroidBridge;
class ConsentManager;
class FileOpener;
class Gallery;
class Storage;

struct Services {
  AdvertisingService* advertising{nullptr};
  ConsentManager* consent{nullptr};
  Storage* storage{nullptr};
  Gallery* gallery{nullptr};
  FileOpener* opener{nullptr};
  AddressOpener* addresses{nullptr};
  AndroidBridge* android{nullptr};
};

// What the host has installed; pointers are null where it provides nothing.
const Services& installedServices();
// Throws when the host has not provided that service.
AdvertisingService& advertising();
ConsentManager& consentManager();
Storage& storage();
Gallery& gallery();
FileOpener& fileOpener();
AddressOpener& addressOpener();
AndroidBridge& androidBridge();
// The platform operation that hands the app its consent manager.
ConsentManager& fetchConsentManager();

class PlatformScope {
 public:
  explicit PlatformScope(Services services);
  PlatformScope(const PlatformScope&) = delete;
  PlatformScope& operator=(const PlatformScope&) = delete;
  ~PlatformScope();

 private:
  Services previous_;
};

}  // namespace platform
