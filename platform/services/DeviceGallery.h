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

// The user's pictures folder as the desktop names it (`xdg-user-dir PICTURES`), which prints the home
// folder itself when the user has none: then, and when the command is missing, HOME/Pictures. None
// without a home.
std::string desktopPicturesFolder(const std::string& home);

}  // namespace platform
