#include "platform/device/DeviceGallery.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <variant>

#include "platform/device/AtomicFile.h"
#include "platform/engine/RegularFile.h"

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool isPng(std::span<const std::uint8_t> bytes) {
  return bytes.size() > kPngSignature.size() && std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin());
}

// A name that stays inside its folder: no separator, not "." or "..".
bool isPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// The text of a regular file of at most 64 KiB; none otherwise.
std::optional<std::string> smallRegularFile(const std::string& path) {
  auto read = engine::readRegularFile(path, 64 * 1024);
  if (auto* text = std::get_if<std::string>(&read)) return std::move(*text);
  return std::nullopt;
}

}  // namespace

DeviceGallery::DeviceGallery(engine::Runtime& runtime, std::function<std::string()> findPictures)
    : runtime_(runtime), findPictures_(std::move(findPictures)) {}

void DeviceGallery::saveImage(std::span<const std::uint8_t> bytes, std::string_view album, std::string_view name,
                              std::function<void(bool stored)> stored) {
  const auto outcome = [&stored](bool result) {
    if (stored) stored(result);
  };
  const std::string where = std::string(album) + "/" + std::string(name);
  if (!isPlainName(album) || !isPlainName(name)) {
    runtime_.log().error("Gallery: \"" + where + "\" is not an album and a file name; nothing was saved");
    return outcome(false);
  }
  if (!isPng(bytes)) {
    runtime_.log().error("Gallery: " + where + " is not a PNG image; nothing was saved");
    return outcome(false);
  }
  if (!pictures_) pictures_ = findPictures_();
  if (pictures_->empty()) {
    runtime_.log().error("Gallery: there is no pictures folder without a home folder (HOME, an absolute path); nothing was saved");
    return outcome(false);
  }
  try {
    writeFileAtomically(pathJoin(pathJoin(*pictures_, album), name), bytes, FileAccess::Shared);
  } catch (const std::exception& failure) {
    runtime_.log().error(std::string("Gallery: ") + failure.what());
    return outcome(false);
  }
  runtime_.report("gallery", std::to_string(bytes.size()) + " " + where);
  outcome(true);
}

std::string desktopPicturesFolder(const std::string& home, const std::string& configHome) {
  const auto plain = [](std::string_view path) {
    return !path.empty() && path.front() == '/' && std::ranges::none_of(path, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  };
  if (!plain(home)) return {};
  std::string folder = home;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const std::string fallback = pathJoin(folder, "Pictures");
  const std::string config = plain(configHome) ? configHome : pathJoin(folder, ".config");
  const std::optional<std::string> dirs = smallRegularFile(pathJoin(config, "user-dirs.dirs"));
  if (!dirs) return fallback;
  // The file's own form, which its tools write and read: XDG_PICTURES_DIR="$HOME/…" or "/…", the
  // last such line counting; anything else in the value leaves the default.
  std::optional<std::string> named;
  std::size_t from = 0;
  while (from < dirs->size()) {
    const std::size_t end = std::min(dirs->find('\n', from), dirs->size());
    std::string_view line(dirs->data() + from, end - from);
    from = end + 1;
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    if (!line.starts_with(kKey) || !line.ends_with('"') || line.size() < kKey.size() + 1) continue;
    const std::string_view value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
    if (value.find('"') != std::string_view::npos || value.find('\\') != std::string_view::npos) continue;
    if (value == "$HOME" || value == "$HOME/") {
      named = folder;
    } else if (value.starts_with("$HOME/")) {
      named = pathJoin(folder, value.substr(6));
    } else if (value.starts_with('/')) {
      named = std::string(value);
    }
  }
  if (!named || !plain(*named)) return fallback;
  const std::filesystem::path path(*named);
  if (std::ranges::any_of(path, [](const std::filesystem::path& part) { return part == ".."; })) return fallback;
  std::string chosen = path.lexically_normal().string();
  while (chosen.size() > 1 && chosen.back() == '/') chosen.pop_back();
  // A pictures folder that is the home itself is the desktop's way of having none.
  return chosen == folder ? fallback : chosen;
}

}  // namespace platform
