// What an asset read shares between the worker thread that reads and the main thread that waits:
// written by the worker until `finished`, read by the main thread after it. Internal to the storage.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Runtime.h"
#include "platform/services/FileMapping.h"

namespace platform::detail {

struct ReadState {
  std::string path;
  // Headless timing: done on the frame after the one it was sent on, of this runtime.
  const engine::Runtime* runtime{nullptr};
  bool doneOnNextFrame{false};
  std::int64_t sentOnFrame{0};

  std::mutex mutex;
  std::condition_variable finishedReading;
  std::atomic<bool> finished{false};
  std::atomic<bool> released{false};
  bool failed{false};
  std::string error;
  // A regular file's bytes are mapped, which holds them once, shared with the system's cache; other
  // files are read into `read`.
  FileMapping mapped;
  std::vector<std::uint8_t> read;
  std::span<const std::uint8_t> body() const { return mapped ? mapped.bytes() : std::span<const std::uint8_t>(read); }

  std::shared_ptr<std::atomic<int>> inFlight;
};

}  // namespace platform::detail
