// Copying one of the app's assets whole into its private storage, as one routine of awaited steps:
// the request that opens the asset, the whole-file copy made in the kernel, then what the caller does
// with the copy. A read that fails writes its error text to the log as one information line and
// nothing else happens; a write that fails releases the request first and then ends the task with
// its exception.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/FrameTask.h"

namespace platform {

// `withCopy` gets the copy's path once it is written, while the request is still held.
engine::FrameTask copyAssetToPrivateStorage(std::string name, std::function<void(const std::string& copy)> withCopy = {});

}  // namespace platform
