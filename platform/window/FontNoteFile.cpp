#include "platform/window/FontNoteFile.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <span>
#include <variant>

#include "platform/device/AtomicFile.h"
#include "platform/engine/RegularFile.h"
#include "platform/services/Storage.h"

namespace host {
namespace {

// A note of every letter of all five languages in a few faces is some tens of KiB.
constexpr std::size_t kLargestNote = 1024 * 1024;

}  // namespace

std::string fontNotePath(const Options& options) {
  if (options.dataDir) return platform::pathJoin(platform::pathJoin(*options.dataDir, "cache"), "fonts");
  return options.appCacheHome.empty() ? std::string() : platform::pathJoin(options.appCacheHome, "fonts");
}

render::FontNote readFontNote(const std::string& path, const engine::DebugLog& log) {
  if (path.empty()) return {};
  // None yet: the window's first start, or a cache that was cleared.
  std::error_code ignored;
  if (std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::not_found) return {};
  const auto read = engine::readRegularFile(path, kLargestNote);
  if (const auto* refused = std::get_if<engine::FileRefused>(&read)) {
    log.error("The note of fonts " + path + " cannot be read: " +
              (refused->tooLarge ? "it is larger than " + std::to_string(kLargestNote) + " bytes" : refused->reason) +
              "; the fonts are found afresh");
    return {};
  }
  render::NoteReading reading = render::parseNote(std::get<std::string>(read));
  if (!reading.fault.empty()) log.error("The note of fonts " + path + " is not one: " + reading.fault + "; the fonts are found afresh");
  return std::move(reading.note);
}

void writeFontNote(const std::string& path, const render::FontNote& note, const render::FontNote& earlier,
                   const engine::DebugLog& log) {
  if (path.empty() || note.empty() || note == earlier) return;
  const std::string text = render::noteText(note);
  try {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    platform::writeFileAtomically(path, bytes, platform::FileAccess::Private);
  } catch (const std::exception& failure) {
    log.error(std::string("The note of fonts could not be written: ") + failure.what());
  }
}

}  // namespace host
