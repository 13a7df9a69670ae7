// Copying one open file into another inside the kernel (copy_file_range), so that the bytes never
// pass through the process: its memory stays the same whatever the file's size. Where the kernel
// cannot copy between the two (another file system, an old kernel), a 1 MiB buffer carries them.
#pragma once

#include <cstdint>

namespace platform {

// Copies `from`, from its offset to its end, to `to` at its offset; the bytes copied. Throws
// std::system_error with the system's reason.
std::uint64_t copyToEnd(int from, int to);

}  // namespace platform
