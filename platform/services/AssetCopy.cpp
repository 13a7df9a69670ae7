#include "platform/services/AssetCopy.h"

#include "platform/engine/Runtime.h"
#include "platform/services/Platform.h"
#include "platform/services/Storage.h"

namespace platform {

engine::FrameTask copyAssetToPrivateStorage(std::string name, std::function<void(const std::string& copy)> withCopy,
                                            std::string doing) {
  Storage& device = storage();
  AssetRequest request = co_await engine::completionOf(device.openAsset(pathJoin(device.assetsDirectory(), name)));
  if (request.connectionError() || request.httpError()) {
    engine::logInfo(request.error());
    co_return;
  }
  const std::string copy = pathJoin(device.privateDirectory(), name);
  try {
    device.copyAsset(request, copy);
  } catch (const std::exception& failure) {
    // Said as what the person did, not as the task that did it.
    request.release();
    engine::logError((doing.empty() ? "Copying " + name : doing) + " failed: " + failure.what() +
                     "; nothing was handed on");
    co_return;
  } catch (...) {
    request.release();
    throw;
  }
  if (withCopy) withCopy(copy);
}

}  // namespace platform
