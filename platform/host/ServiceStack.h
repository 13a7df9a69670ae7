// Every outside service the app talks to, built in one place for the headless host, the window host
// and the tests: the event timeline that delivers their events, the consent manager, the advertising
// service, the device storage, the gallery and the file opener, installed for the app for as long as
// the stack lives. Headless, the services that answer for a person (the consent form, a shown
// advertisement) do so on timers, reads are done on the next frame and the opener writes a trace
// line; in a window the person answers, reads are done when read and the desktop opens files.
#pragma once

#include <memory>

#include "platform/device/DeviceGallery.h"
#include "platform/device/DeviceStorage.h"
#include "platform/device/FileOpeners.h"
#include "platform/engine/Runtime.h"
#include "platform/host/FaceFocus.h"
#include "platform/services/Platform.h"
#include "platform/simulated/EventTimeline.h"
#include "platform/simulated/SimulatedAdvertising.h"
#include "platform/simulated/SimulatedAndroid.h"
#include "platform/simulated/SimulatedConsent.h"

namespace platform {

struct ServiceSettings {
  ConsentSimulationSettings consent{};
  AdSimulationSettings ads{};
  StorageLocations storage{};
  // Where the gallery looks for the user's pictures folder when the locations name none.
  std::string home{};
  // The app's Android application id, which the store link names.
  std::string packageIdentifier{};
};

enum class HostKind { Headless, Window };

class ServiceStack {
 public:
  ServiceStack(engine::Runtime& runtime, ServiceSettings settings, HostKind host = HostKind::Headless);
  ServiceStack(const ServiceStack&) = delete;
  ServiceStack& operator=(const ServiceStack&) = delete;

  EventTimeline& timeline() { return timeline_; }
  SimulatedConsent& consent() { return consent_; }
  const SimulatedConsent& consent() const { return consent_; }
  SimulatedAdvertising& ads() { return ads_; }
  const SimulatedAdvertising& ads() const { return ads_; }
  DeviceStorage& storage() { return storage_; }
  SimulatedAndroid& android() { return android_; }
  // Which control of the faces over the app the keyboard is on.
  host::FaceFocus& faceFocus() { return faceFocus_; }
  const host::FaceFocus& faceFocus() const { return faceFocus_; }
  // What a share hands over where there is no share sheet: the window puts it on the clipboard.
  void onShared(std::function<void(const std::string& text)> shared) { shared_ = std::move(shared); }

 private:
  EventTimeline timeline_;
  SimulatedConsent consent_;
  SimulatedAdvertising ads_;
  DeviceStorage storage_;
  DeviceGallery gallery_;
  std::unique_ptr<FileOpener> opener_;
  std::unique_ptr<AddressOpener> addresses_;
  std::function<void(const std::string&)> shared_;
  SimulatedAndroid android_;
  host::FaceFocus faceFocus_;
  PlatformScope installed_;
};

}  // namespace platform
