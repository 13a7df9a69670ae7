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

#include "platform/device/FileDescriptor.h"
#include "platform/engine/Runtime.h"
#include "platform/services/Storage.h"

namespace platform::detail {

// Whether the request reads the whole body or only opens the asset for a copy in the kernel.
enum class ReadKind { WholeBody, OpenFile };

// The device storage's pending read, as the request that holds it sees it.
struct ReadState final : PendingRead {
  bool isDone() const override;
  bool hasFailed() const override { return failed; }
  const std::string& errorText() const override { return error; }
  std::span<const std::uint8_t> bodyBytes() const override { return body; }
  int openDescriptor() const override { return file.get(); }
  void release() override;

  std::string path;
  ReadKind kind{ReadKind::WholeBody};
  // Headless timing: done on the frame after the one it was sent on, of this runtime.
  const engine::Runtime* runtime{nullptr};
  bool doneOnNextFrame{false};
  std::int64_t sentOnFrame{0};

  mutable std::mutex mutex;
  mutable std::condition_variable finishedReading;
  std::atomic<bool> finished{false};
  std::atomic<bool> released{false};
  bool failed{false};
  std::string error;
  std::vector<std::uint8_t> body;
  FileDescriptor file;

  std::shared_ptr<std::atomic<int>> inFlight;
};

}  // namespace platform::detail
