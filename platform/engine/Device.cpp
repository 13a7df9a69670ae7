#include "platform/engine/Device.h"

namespace engine {

std::string_view platformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android: return "android";
    case RuntimePlatform::WindowsEditor: return "editor-windows";
    case RuntimePlatform::Linux: return "linux";
    case RuntimePlatform::IPhone: return "ios";
  }
  return "unknown";
}

void Device::beginFrame() {
  backKeyDown_ = backKeyPending_;
  backKeyPending_ = false;
}

}  // namespace engine
