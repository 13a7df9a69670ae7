// Filling an open file whole: from bytes in memory, or from another open file inside the kernel
// (copy_file_range), so that the bytes never pass through the process and its memory stays the same
// whatever the file's size. Where the kernel cannot copy between the two (another file system, an
// old kernel, a pipe) or its copy fails, a 1 MiB buffer carries them, and tells a failed read
// (ReadFailure) from a failed write.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Writes all the bytes at the file's offset, through short writes and interruptions. Throws
// std::system_error with the system's reason.
void writeAll(int to, std::span<const std::uint8_t> bytes);

// Copies `from`, from its offset to its end, to `to` at its offset; the bytes copied. Throws
// std::system_error with the system's reason.
std::uint64_t copyToEnd(int from, int to);

}  // namespace platform
