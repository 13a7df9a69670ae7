// The temporary file a whole-file write fills before renaming it over its target:
// `.NAME.modcatalog-XXXXXX` beside the target, locked (flock) by its writer from its creation until
// it is renamed or removed. A writer killed on the way leaves it behind, unlocked, since the system
// drops a dead process's locks: a temporary of this naming whose lock can be taken is stale and is
// removed before the next write to its folder, and a live writer's, whose lock is held, is left alone.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "platform/device/FileDescriptor.h"

namespace platform {

class TemporaryFile {
 public:
  // Removes the folder's stale temporaries, then creates and locks this one for `target`, a name in
  // the open folder, with `mode` (less the umask). The folder is locked meanwhile, so that no
  // clean-up ever finds a new temporary before its lock. Throws std::system_error.
  TemporaryFile(int folder, std::string_view target, mode_t mode);
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  // Removes the file unless it was renamed into place.
  ~TemporaryFile();

  int descriptor() const { return file_.get(); }
  // Renames it over the target; the file stays open, and locked, until this goes.
  void renameOverTarget();

 private:
  int folder_;
  std::string target_;
  std::string name_;
  FileDescriptor file_;
  bool renamed_{false};
};

// Whether a name in a folder is one of these temporaries, whoever made it.
bool isTemporaryName(std::string_view name);

// Removes the stale temporaries of the open folder, as each write does first; the start-up's clean-up.
void removeStaleTemporaries(int folder);

}  // namespace platform
