#include "platform/device/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <system_error>

#include "platform/device/FileDescriptor.h"
#include "platform/device/Folders.h"
#include "platform/device/KernelCopy.h"
#include "platform/device/SystemError.h"
#include "platform/device/TemporaryFile.h"

namespace platform {
namespace {

mode_t folderMode(FileAccess access) { return access == FileAccess::Private ? 0700 : 0777; }
mode_t fileMode(FileAccess access) { return access == FileAccess::Private ? 0600 : 0666; }

// The steps every whole-file write takes, `fill` writing the temporary file's bytes. The order is
// what a power cut needs: the bytes on the disk before the rename, the rename on it before success.
void replaceAtomically(const std::string& path, FileAccess access, const std::function<void(int temporary)>& fill) {
  const std::filesystem::path target(path);
  try {
    MadeFolders made(target.parent_path(), folderMode(access));
    try {
      const FileDescriptor folder(openFolder(target.parent_path()));
      TemporaryFile temporary(folder.get(), target.filename().string(), fileMode(access));
      fill(temporary.descriptor());
      if (::fsync(temporary.descriptor()) != 0) throwSystemError(errno);
      temporary.renameOverTarget();
      syncFolder(folder.get());
    } catch (...) {
      made.takeBack();
      throw;
    }
  } catch (const ReadFailure& failure) {
    throw std::runtime_error("Cannot copy to " + path + ": the file copied from cannot be read: " +
                             std::strerror(failure.code().value()));
  } catch (const std::system_error& failure) {
    throw std::runtime_error("Cannot write " + path + ": " + std::strerror(failure.code().value()));
  } catch (const DanglingFolderLink& link) {
    throw std::runtime_error("Cannot write " + path + ": " + link.what());
  }
}

}  // namespace

void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes, FileAccess access) {
  replaceAtomically(path, access, [bytes](int temporary) { writeAll(temporary, bytes); });
}

std::uint64_t copyFileAtomically(int source, const std::string& path, FileAccess access) {
  std::uint64_t copied = 0;
  replaceAtomically(path, access, [source, &copied, &path](int temporary) {
    copied = copyToEnd(source, temporary);
    // Nothing copied is no file to hand on; the earlier copy, if any, stays.
    if (copied == 0) throw std::runtime_error("Cannot copy to " + path + ": the file copied from is empty");
  });
  return copied;
}

void removeStaleTemporaries(const std::string& folder) {
  if (folder.empty()) return;
  // No folder yet, the usual case at a first start, or one that cannot be read: nothing of ours to
  // clean. Told by the open's result rather than by a thrown error, since the program's first throw
  // costs its start about a tenth of a millisecond.
  const FileDescriptor open(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (open.get() < 0) return;
  try {
    removeStaleTemporaries(open.get());
  } catch (const std::system_error&) {
    // A folder that cannot be cleaned now is cleaned before its next write.
  }
}

}  // namespace platform
