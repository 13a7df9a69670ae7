// Writing a whole file so that nobody ever finds half of it: the bytes go to a temporary file in the
// same directory, are flushed to the disk, and the temporary file is then renamed over the target.
// A failed or interrupted write leaves the earlier file, or none, under the final name.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Creates the directory when it is missing. Throws std::runtime_error naming the path and the
// system's reason; the temporary file is removed then.
void writeFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace platform
