#include "platform/device/KernelCopy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <vector>

#include "platform/device/SystemError.h"

namespace platform {
namespace {

std::uint64_t copyThroughBuffer(int from, int to) {
  constexpr std::size_t kBuffer = 1 << 20;
  std::vector<std::uint8_t> buffer(kBuffer);
  std::uint64_t copied = 0;
  while (true) {
    const ssize_t count = ::read(from, buffer.data(), buffer.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      throwReadFailure(errno);
    }
    if (count == 0) return copied;
    writeAll(to, std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(count)));
    copied += static_cast<std::uint64_t>(count);
  }
}

}  // namespace

void writeAll(int to, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(to, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throwSystemError(errno);
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
}

std::uint64_t copyToEnd(int from, int to) {
  // Steps of 16 MiB, each handed to the disk as soon as it is copied (a start of write-back that
  // does not wait), so that the disk writes while the rest is copied and the fsync that follows
  // has little left to do; the kernel copies less than a step when it must.
  constexpr std::size_t kStep = std::size_t{16} << 20;
  std::uint64_t copied = 0;
  while (true) {
    const ssize_t count = ::copy_file_range(from, nullptr, to, nullptr, kStep, 0);
    if (count < 0) {
      if (errno == EINTR) continue;
      // Any other failure may be the read's or the write's: the buffer's own read and write tell which.
      return copied + copyThroughBuffer(from, to);
    }
    if (count == 0) return copied;
    // Only a head start for the disk: the fsync after the copy is what makes the bytes safe, so a
    // file system that refuses this loses nothing.
    ::sync_file_range(to, static_cast<off_t>(copied), count, SYNC_FILE_RANGE_WRITE);
    copied += static_cast<std::uint64_t>(count);
  }
}

}  // namespace platform
