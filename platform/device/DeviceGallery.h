// The photo gallery on this machine: an album is a folder of the pictures folder, an image a PNG
// file in it, written whole so that a failed save leaves the earlier image (and no album folder it
// made for the image), with the modes the umask gives, as the user's own pictures have. Every stored
// image is a `gallery` line in the trace.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Runtime.h"
#include "platform/services/Storage.h"

namespace platform {

class DeviceGallery final : public Gallery {
 public:
  // `findPictures` gives the pictures folder when it is first needed; empty when there is none.
  DeviceGallery(engine::Runtime& runtime, std::function<std::string()> findPictures);

  void saveImage(std::span<const std::uint8_t> bytes, std::string_view album, std::string_view name,
                 std::function<void(bool stored)> stored = {}) override;

 private:
  engine::Runtime& runtime_;
  std::function<std::string()> findPictures_;
  std::optional<std::string> pictures_;
};

// The user's pictures folder as the desktop names it: XDG_PICTURES_DIR in `user-dirs.dirs` of the
// configuration folder (`configHome`, XDG_CONFIG_HOME, when it is absolute, else HOME/.config), read
// by the file's own rules ("$HOME/…" or an absolute path). Where it names the home itself, names
// nothing usable or there is no file, HOME/Pictures. None without an absolute home free of control
// characters: a relative HOME would put the pictures wherever the app was started.
std::string desktopPicturesFolder(const std::string& home, const std::string& configHome);

}  // namespace platform
