#include "platform/host/ServiceStack.h"

#include <cstdlib>

namespace platform {
namespace {

ConsentSimulationSettings forConsent(ConsentSimulationSettings settings, HostKind host) {
  settings.answerOnTimer = host == HostKind::Headless;
  return settings;
}

AdSimulationSettings forAds(AdSimulationSettings settings, HostKind host) {
  settings.closeOnTimers = host == HostKind::Headless;
  return settings;
}

std::function<std::string()> picturesOf(const ServiceSettings& settings) {
  if (settings.storage.pictures) return [pictures = *settings.storage.pictures] { return pictures; };
  return [home = settings.home] {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    return desktopPicturesFolder(home, configHome != nullptr ? configHome : "");
  };
}

std::unique_ptr<FileOpener> openerFor(engine::Runtime& runtime, const DeviceStorage& storage, HostKind host) {
  if (host == HostKind::Window) return std::make_unique<DesktopFileOpener>(runtime);
  return std::make_unique<TracedFileOpener>(runtime, [&storage](const std::string& path) { return storage.shown(path); });
}

std::unique_ptr<AddressOpener> addressesFor(engine::Runtime& runtime, const ServiceSettings& settings, HostKind host) {
  if (host == HostKind::Window) return std::make_unique<DesktopAddressOpener>(runtime, settings.packageIdentifier);
  return std::make_unique<TracedAddressOpener>(runtime, settings.packageIdentifier);
}

}  // namespace

ServiceStack::ServiceStack(engine::Runtime& runtime, ServiceSettings settings, HostKind host)
    : timeline_(runtime),
      consent_(runtime, timeline_, forConsent(settings.consent, host)),
      ads_(runtime, timeline_, forAds(settings.ads, host)),
      storage_(runtime, settings.storage, host == HostKind::Headless ? ReadTiming::NextFrame : ReadTiming::WhenRead),
      gallery_(runtime, picturesOf(settings)),
      opener_(openerFor(runtime, storage_, host)),
      addresses_(addressesFor(runtime, settings, host)),
      android_(runtime,
               [this](const std::string& text) {
                 if (shared_) shared_(text);
               }),
      installed_({&ads_, &consent_, &storage_, &gallery_, opener_.get(), addresses_.get(), &android_}) {}

}  // namespace platform
