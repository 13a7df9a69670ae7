// The device's storage on this machine's file system: assets from a directory, private storage in a
// directory of the app's own (0700, files 0600) made at the first write and cleared of killed writes'
// temporary files at the start, reads on a worker thread, and whole-file writes that never leave
// half a file. Every write is a `file` line in the trace. With the headless host's timing a read is
// done exactly on the frame after the one it was sent on, the main thread waiting for the worker if
// it must, so that a trace never depends on the disk; with the window's, it is done on the first
// frame after the worker has finished, and the host is woken then.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/engine/Runtime.h"
#include "platform/services/Storage.h"

namespace platform {

namespace detail {
enum class ReadKind;
struct ReadState;
}

enum class ReadTiming { NextFrame, WhenRead };

struct StorageLocations {
  std::string assets{};
  std::string privateStorage{};
  // The gallery's folder; found when first needed where it is not known beforehand.
  std::optional<std::string> pictures{};
  // The root that trace lines write paths relative to, when there is one.
  std::optional<std::string> dataRoot{};
};

class DeviceStorage final : public Storage {
 public:
  DeviceStorage(engine::Runtime& runtime, StorageLocations locations, ReadTiming timing);
  DeviceStorage(const DeviceStorage&) = delete;
  DeviceStorage& operator=(const DeviceStorage&) = delete;
  ~DeviceStorage() override;

  std::string assetsDirectory() const override { return locations_.assets; }
  std::string privateDirectory() const override { return locations_.privateStorage; }
  AssetRequest requestAsset(std::string path) override;
  AssetRequest openAsset(std::string path) override;
  void writeAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) override;
  void copyAsset(const AssetRequest& opened, const std::string& path) override;
  int requestsInFlight() const override { return inFlight_->load(); }

  // Called on the worker thread when a read has finished, to wake a sleeping host.
  void onReadFinished(std::function<void()> wake) { wake_ = std::move(wake); }
  // A path as trace lines write it: relative to the data root when it lies inside it.
  std::string shown(const std::string& path) const;

 private:
  AssetRequest send(std::string path, detail::ReadKind kind);
  void work();

  engine::Runtime& runtime_;
  StorageLocations locations_;
  ReadTiming timing_;
  std::shared_ptr<std::atomic<int>> inFlight_{std::make_shared<std::atomic<int>>(0)};
  std::function<void()> wake_;
  std::mutex mutex_;
  std::condition_variable workArrived_;
  std::deque<std::shared_ptr<detail::ReadState>> queue_;
  bool stopping_{false};
  std::thread worker_;
};

}  // namespace platform
