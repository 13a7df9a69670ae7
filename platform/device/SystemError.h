// The storage's steps report a failed system call as a std::system_error carrying errno, so that the
// one place that names the file (writeFileAtomically) can word every failure the same way.
#pragma once

#include <system_error>

namespace platform {

[[noreturn]] inline void throwSystemError(int error) { throw std::system_error(error, std::generic_category()); }

// A copy's read of the file it copies from failed: not a failure to write the target, and said so.
class ReadFailure : public std::system_error {
 public:
  explicit ReadFailure(int error) : std::system_error(error, std::generic_category()) {}
};
[[noreturn]] inline void throwReadFailure(int error) { throw ReadFailure(error); }

}  // namespace platform
