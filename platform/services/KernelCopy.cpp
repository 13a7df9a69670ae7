#include "platform/services/KernelCopy.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <system_error>
#include <vector>

namespace platform {
namespace {

[[noreturn]] void throwErrno(int error) { throw std::system_error(error, std::generic_category()); }

// The kernel's answers that mean "not between these two files", not a failure of the copy.
bool kernelCannotCopy(int error) { return error == EXDEV || error == ENOSYS || error == EINVAL || error == EOPNOTSUPP; }

void writeAll(int to, const std::uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(to, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      throwErrno(errno);
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

std::uint64_t copyThroughBuffer(int from, int to) {
  constexpr std::size_t kBuffer = 1 << 20;
  std::vector<std::uint8_t> buffer(kBuffer);
  std::uint64_t copied = 0;
  while (true) {
    const ssize_t count = ::read(from, buffer.data(), buffer.size());
    if (count < 0) {
      if (errno == EINTR) continue;
      throwErrno(errno);
    }
    if (count == 0) return copied;
    writeAll(to, buffer.data(), static_cast<std::size_t>(count));
    copied += static_cast<std::uint64_t>(count);
  }
}

}  // namespace

std::uint64_t copyToEnd(int from, int to) {
  // Large steps, so that a file of any size takes few calls; the kernel copies less when it must.
  constexpr std::size_t kStep = std::size_t{1} << 30;
  std::uint64_t copied = 0;
  while (true) {
    const ssize_t count = ::copy_file_range(from, nullptr, to, nullptr, kStep, 0);
    if (count < 0) {
      if (errno == EINTR) continue;
      if (kernelCannotCopy(errno)) return copied + copyThroughBuffer(from, to);
      throwErrno(errno);
    }
    if (count == 0) return copied;
    copied += static_cast<std::uint64_t>(count);
  }
}

}  // namespace platform
