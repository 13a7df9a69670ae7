#include "platform/services/AssetCopy.h"

#include "platform/engine/Runtime.h"
#include "platform/services/Platform.h"
#include "platform/services/Storage.h"

namespace platform {

engine::FrameTask copyAssetToPrivateStorage(std::string name, std::function<void(const std::string& copy)> withCopy) {
  Storage& device = storage();
  AssetRequest request = co_await engine::completionOf(device.openAsset(pathJoin(device.assetsDirectory(), name)));
  if (request.connectionError() || request.httpError()) {
    engine::logInfo(request.error());
    co_return;
  }
  const std::string copy = pathJoin(device.privateDirectory(), name);
  try {
    device.copyAsset(request, copy);
    if (withCopy) withCopy(copy);
  } catch (...) {
    request.release();
    throw;
  }
}

}  // namespace platform
