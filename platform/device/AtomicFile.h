// Writing a whole file so that nobody ever finds half of it: the bytes go to a locked temporary file
// in the same folder (platform/device/TemporaryFile.h), are flushed to the disk, the temporary is
// renamed over the target and the folder is flushed after the rename. A failed or interrupted write
// leaves the earlier file, or none, under the final name; after a power cut the folder holds the
// earlier file or the whole new one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

enum class FileAccess {
  // The app's own, as a phone's private storage: folders made 0700, files 0600.
  Private,
  // Shared with the user's other programs (the gallery): the modes the umask gives.
  Shared,
};

// Creates the missing folders; a failed write takes back the ones it made. Throws std::runtime_error
// naming the path and the system's reason; the temporary file is removed then.
void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, FileAccess access);

// As writeFileAtomically, with the bytes copied in the kernel from `source`, an open regular file,
// from its offset to its end; the bytes copied.
std::uint64_t copyFileAtomically(int source, const std::string& path, FileAccess access);

// Removes the stale temporary files of earlier, killed writes from the folder, if it exists.
void removeStaleTemporaries(const std::string& folder);

}  // namespace platform
