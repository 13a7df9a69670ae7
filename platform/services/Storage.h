// The device's storage as the app uses it: the read-only assets directory, the app's private
// storage directory, joining a name to a directory, reading an asset with a request that completes
// on a later frame, and writing a whole file. The photo gallery and the file opener that hands a file
// to the app registered for its type live beside it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One directory separator between the two, none added when the directory ends with one; the
// directory itself for an empty name.
std::string pathJoin(std::string_view directory, std::string_view name);

// What a storage keeps of one read for as long as a request holds it; each storage has its own.
class PendingRead {
 public:
  virtual ~PendingRead() = default;
  // May wait for a read that the storage promised for a frame that has come.
  virtual bool isDone() const = 0;
  // What a done read found.
  virtual bool hasFailed() const = 0;
  virtual const std::string& errorText() const = 0;
  virtual std::span<const std::uint8_t> bodyBytes() const = 0;
  virtual int openDescriptor() const = 0;
  // The request lets go, once: a read still running finishes into nothing.
  virtual void release() = 0;
};

// A read of a whole file, running off the main thread. It is done on a later frame than the one it
// was sent on, with the whole body (or, for a copy, the file open) or an error; only regular files
// are read, and nothing else can keep it waiting. Move-only; destroying it releases it, exactly once,
// also while the read still runs (the read then finishes into nothing).
class AssetRequest {
 public:
  AssetRequest() = default;
  explicit AssetRequest(std::shared_ptr<PendingRead> state);
  AssetRequest(AssetRequest&& other) noexcept;
  AssetRequest& operator=(AssetRequest&& other) noexcept;
  AssetRequest(const AssetRequest&) = delete;
  AssetRequest& operator=(const AssetRequest&) = delete;
  ~AssetRequest();

  bool isDone() const;
  // A local file that could not be read counts as a connection error; an HTTP error never comes
  // from a local file but is part of what a request reports.
  bool connectionError() const;
  bool httpError() const;
  // Names the path and the reason: missing, unreadable, a directory, not a regular file.
  const std::string& error() const;
  std::span<const std::uint8_t> body() const;
  // The asset an openAsset request holds open, once done without an error; -1 otherwise.
  int openFile() const;
  void release();

 private:
  std::shared_ptr<PendingRead> state_;
};

class Storage {
 public:
  virtual ~Storage() = default;
  virtual std::string assetsDirectory() const = 0;
  virtual std::string privateDirectory() const = 0;
  [[nodiscard]] virtual AssetRequest requestAsset(std::string path) = 0;
  // As requestAsset, but the request only opens the asset and reads none of it: for copyAsset.
  [[nodiscard]] virtual AssetRequest openAsset(std::string path) = 0;
  // Creates or replaces the file as a whole: a failed or interrupted write leaves the earlier file
  // as it was and never a part of one. Throws std::runtime_error naming the path and the reason.
  virtual void writeAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
  // Writes the whole asset that a done openAsset request holds to the path, as writeAllBytes writes
  // bytes, the copy made in the kernel; throws as writeAllBytes does.
  virtual void copyAsset(const AssetRequest& opened, const std::string& path) = 0;
  // Asset requests that have not been released yet.
  virtual int requestsInFlight() const = 0;
};

class Gallery {
 public:
  virtual ~Gallery() = default;
  // Stores image bytes in the album under the name, replacing an image of that name. Bytes that are
  // not a PNG image, or a gallery that cannot be written, give an error line and store nothing. The
  // outcome goes to `stored` when a caller asks for it.
  virtual void saveImage(std::span<const std::uint8_t> bytes, std::string_view album, std::string_view name,
                         std::function<void(bool stored)> stored = {}) = 0;
};

class FileOpener {
 public:
  virtual ~FileOpener() = default;
  // Hands a local file to the app that the system registers for its type. A missing or unreadable
  // file is the line "File does not exist at path or permission denied: " and the path, and nothing
  // else happens.
  virtual void open(const std::string& path) = 0;
};

}  // namespace platform
