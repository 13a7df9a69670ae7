// Copying one of the app's assets whole into its private storage, as one routine of awaited steps:
// the request that opens the asset, the whole-file copy made in the kernel, then what the caller does
// with the copy. A read that fails writes its error text to the log as one information line and
// nothing else happens; a write that fails releases the request first and then is one error line
// saying what the person was doing ("Exporting Clockwork Lanterns failed: …"), and the caller's step
// with the copy does not run.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/FrameTask.h"

namespace platform {

// `withCopy` gets the copy's path once it is written, while the request is still held; `doing` says
// what the person did, for the error line ("Copying NAME" when it is empty).
engine::FrameTask copyAssetToPrivateStorage(std::string name, std::function<void(const std::string& copy)> withCopy = {},
                                            std::string doing = {});

}  // namespace platform
