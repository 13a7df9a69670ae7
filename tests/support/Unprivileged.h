// File permissions bind an app on a phone or a person's desktop, but not root, which the tests may
// run as: for as long as one of these lives, a directory or a file is closed to the process as it
// would be to an app, and everything is opened again at its end.
#pragma once

#include <unistd.h>

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace testing_support {

// As root, the unprivileged user's identity (for every thread of the process); otherwise nothing.
class AsUnprivilegedUser {
 public:
  AsUnprivilegedUser() : wasRoot_(::geteuid() == 0) {
    if (wasRoot_ && (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0)) {
      throw std::runtime_error("cannot take the unprivileged user's identity");
    }
  }
  AsUnprivilegedUser(const AsUnprivilegedUser&) = delete;
  AsUnprivilegedUser& operator=(const AsUnprivilegedUser&) = delete;
  ~AsUnprivilegedUser() {
    if (!wasRoot_) return;
    // The user first, since only root may take its group back.
    if (::seteuid(0) != 0 || ::setegid(0) != 0) std::terminate();
  }

 private:
  static constexpr uid_t kNobody = 65534;
  bool wasRoot_;
};

// The path's permissions set to `closed` and the unprivileged identity taken while it lives, the
// parents up to `passableFrom` made passable to anyone, so that only the path itself is refused;
// the identity and the earlier permissions come back at its end.
class ClosedPath {
 public:
  ClosedPath(std::filesystem::path path, std::filesystem::perms closed, const std::filesystem::path& passableFrom)
      : path_(std::move(path)), earlier_(std::filesystem::status(path_).permissions()) {
    for (auto parent = path_.parent_path(); !parent.empty(); parent = parent.parent_path()) {
      std::filesystem::permissions(parent, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
      if (parent == passableFrom || parent == parent.root_path()) break;
    }
    std::filesystem::permissions(path_, closed);
    unprivileged_.emplace();
  }
  ClosedPath(const ClosedPath&) = delete;
  ClosedPath& operator=(const ClosedPath&) = delete;
  ~ClosedPath() {
    unprivileged_.reset();
    std::error_code ignored;
    std::filesystem::permissions(path_, earlier_, ignored);
  }

 private:
  std::filesystem::path path_;
  std::filesystem::perms earlier_;
  std::optional<AsUnprivilegedUser> unprivileged_;
};

}  // namespace testing_support
