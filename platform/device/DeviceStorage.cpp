/*
 * Asset reads run on one worker thread, while writes run on the caller's. send() queues a
 * ReadState that the returned request shares, and work() takes these in order, lets readWhole fill
 * the body or the open file, and sets `finished` last. The main thread learns of the result
 * through isDone(). Both writes report their byte count and shown path only after the atomic write
 * has returned.
 */
#include "platform/device/DeviceStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/device/AtomicFile.h"
#include "platform/device/ReadState.h"

namespace platform {
namespace {

std::string reason(int error) { return std::strerror(error); }

// Opens the asset without waiting on it (a FIFO with no writer, a device), and keeps it only when it
// is a regular file: nothing else has a whole body, and reading one could block the worker for good.
// Then reads the whole body, unless only the open file is asked for.
void readWhole(detail::ReadState& state) {
  // Leaves a failed request with neither part of a body nor an open file. The reason is already
  // text when the descriptor is closed, so the close cannot change it.
  const auto failWith = [&state](const std::string& why) {
    state.failed = true;
    state.error = "Cannot read " + state.path + ": " + why;
    state.body.clear();
    state.file = FileDescriptor();
  };
  state.file = FileDescriptor(::open(state.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!state.file) return failWith(reason(errno));
  struct stat info {};
  if (::fstat(state.file.get(), &info) != 0) return failWith(reason(errno));
  if (S_ISDIR(info.st_mode)) return failWith(reason(EISDIR));
  if (!S_ISREG(info.st_mode)) return failWith("Not a regular file");
  // The descriptor stays open in the state, for copyAsset to read from.
  if (state.kind == detail::ReadKind::OpenFile) return;
  state.body.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[1 << 16];
  // Checked before each chunk of at most 64 KiB, so a read released halfway soon stops. The size
  // reserved above is only a hint; the loop ends at a read of 0 bytes.
  while (!state.released.load()) {
    const ssize_t count = ::read(state.file.get(), chunk, sizeof chunk);
    if (count < 0) {
      if (errno == EINTR) continue;
      return failWith(reason(errno));
    }
    if (count == 0) break;
    state.body.insert(state.body.end(), chunk, chunk + count);
  }
  state.file = FileDescriptor();
}

}  // namespace

namespace detail {

bool ReadState::isDone() const {
  if (!doneOnNextFrame) return finished.load();
  // A read sent on frame 7 is not done on frame 7, even if the worker has finished; on frame 8
  // this waits for the worker and answers true.
  if (runtime->frameOfWork() <= sentOnFrame) return false;
  std::unique_lock lock(mutex);
  finishedReading.wait(lock, [this] { return finished.load(); });
  return true;
}

void ReadState::release() {
  // The exchange lets only the first release lower the count, however often it is called.
  if (!released.exchange(true)) inFlight->fetch_sub(1);
}

}  // namespace detail

DeviceStorage::DeviceStorage(engine::Runtime& runtime, StorageLocations locations, ReadTiming timing)
    : runtime_(runtime), locations_(std::move(locations)), timing_(timing) {
  removeStaleTemporaries(locations_.privateStorage);
}

DeviceStorage::~DeviceStorage() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so the worker cannot miss it between testing its condition and going to
    // sleep.
    stopping_ = true;
  }
  workArrived_.notify_all();
  worker_.join();
}

AssetRequest DeviceStorage::requestAsset(std::string path) { return send(std::move(path), detail::ReadKind::WholeBody); }

AssetRequest DeviceStorage::openAsset(std::string path) { return send(std::move(path), detail::ReadKind::OpenFile); }

AssetRequest DeviceStorage::send(std::string path, detail::ReadKind kind) {
  auto state = std::make_shared<detail::ReadState>();
  state->path = std::move(path);
  state->kind = kind;
  state->runtime = &runtime_;
  state->doneOnNextFrame = timing_ == ReadTiming::NextFrame;
  state->sentOnFrame = runtime_.frameOfWork();
  state->inFlight = inFlight_;
  // Counted before the worker can see the request; the count falls at release, not when the read
  // finishes.
  inFlight_->fetch_add(1);
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(state);
  }
  // Started at the first read, so that a run that reads nothing has no thread to start and join.
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  workArrived_.notify_one();
  return AssetRequest(std::move(state));
}

void DeviceStorage::work() {
  while (true) {
    std::shared_ptr<detail::ReadState> next;
    {
      std::unique_lock lock(mutex_);
      workArrived_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      // Reached with an empty queue only when stopping, so requests still queued at destruction
      // are handled before the join returns.
      if (queue_.empty()) return;
      next = std::move(queue_.front());
      queue_.pop_front();
    }
    // A request released before its turn needs no reading; its task is gone.
    if (!next->released.load()) readWhole(*next);
    {
      std::lock_guard lock(next->mutex);
      // Stored under the request's own mutex, or isDone() could test it, miss the notification and
      // sleep on.
      next->finished.store(true);
    }
    next->finishedReading.notify_all();
    if (wake_ && !next->released.load()) wake_();
  }
}

void DeviceStorage::writeAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
  writeFileAtomically(path, bytes, FileAccess::Private);
  runtime_.report("file", std::to_string(bytes.size()) + " " + shown(path));
}

void DeviceStorage::copyAsset(const AssetRequest& opened, const std::string& path) {
  const int source = opened.openFile();
  // Rewinding lets one opened asset be copied more than once, each time from its first byte.
  if (source < 0 || ::lseek(source, 0, SEEK_SET) != 0) {
    throw std::runtime_error("Cannot write " + path + ": the asset to copy is not open");
  }
  const std::uint64_t copied = copyFileAtomically(source, path, FileAccess::Private);
  runtime_.report("file", std::to_string(copied) + " " + shown(path));
}

std::string DeviceStorage::shown(const std::string& path) const {
  if (!locations_.dataRoot) return path;
  const std::string root = pathJoin(*locations_.dataRoot, "");
  // The closing slash keeps sibling folders apart: with root /data, /data/a/b.png becomes a/b.png,
  // while /database/b.png stays whole.
  const std::string prefix = root.ends_with('/') ? root : root + "/";
  return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

}  // namespace platform
