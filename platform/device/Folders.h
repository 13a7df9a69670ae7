// The folders a file is written into: made when missing, each new folder's entry flushed to the disk
// with its parent so that it survives a power cut, and the ones made taken back when the write they
// were made for fails, so that a failed first save leaves no empty folder behind.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace platform {

// A folder on the way that is a link to nothing: said as such, not as "Not a directory".
class DanglingFolderLink : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MadeFolders {
 public:
  // Makes every missing folder down to `folder` with `mode` (less the umask) and flushes each new
  // one's parent. Throws std::system_error with the system's reason; what it made is taken back then.
  MadeFolders(const std::filesystem::path& folder, mode_t mode);
  MadeFolders(const MadeFolders&) = delete;
  MadeFolders& operator=(const MadeFolders&) = delete;
  ~MadeFolders() = default;

  // Removes the folders made, deepest first, each only while it is empty.
  void takeBack();

 private:
  std::vector<std::filesystem::path> made_;
};

// Opens a folder for the *at calls, locks and fsync; throws std::system_error.
int openFolder(const std::filesystem::path& folder);

// Flushes a folder's entries (a rename, a new file or folder in it) to the disk. A file system that
// cannot flush a folder (EINVAL) keeps its entries as it does; any other error is thrown.
void syncFolder(int folder);

}  // namespace platform
