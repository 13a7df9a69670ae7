// The drawn texts the renderer keeps for the next frames, bounded in bytes: without a bound a scene
// of very many labels kept a texture for each (100,000 labels took 8.4 GB). Past the bound the least
// recently used texts go first; a frame that needs one again draws it again.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "platform/render/SdlHandles.h"

namespace render {

// The bytes the drawn texts may hold: a full 540 x 960 canvas of pixels is 2 MiB, so this keeps the
// texts of about thirty full screens, more than any scene of the app shows, and only a scene of
// thousands of labels ever draws one again.
inline constexpr std::size_t kTextCacheBytes = 64 * 1024 * 1024;

struct DrawnText {
  TextureHandle texture;
  int width{0};
  int height{0};
};

class TextCache {
 public:
  explicit TextCache(std::size_t byteBound = kTextCacheBytes) : byteBound_(byteBound) {}

  // The text drawn in `slot` (a label, an overlay's line) if it was drawn from `key` (its text and
  // style); it becomes the most recently used. Null when the slot is empty or holds another drawing.
  const DrawnText* find(const std::string& slot, const std::string& key);
  // Keeps the drawing in the slot, replacing what it held, as the most recently used, then lets the
  // least recently used others go until the bytes are within the bound. One drawing larger than the
  // whole bound is kept alone, since the frame is about to copy it.
  const DrawnText& keep(const std::string& slot, std::string key, DrawnText drawn);
  void clear();

  // The pixels of the kept textures at four bytes each, with their slots' and keys' characters.
  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return entries_.size(); }
  std::size_t byteBound() const { return byteBound_; }

 private:
  struct Entry {
    std::string slot;
    std::string key;
    DrawnText drawn;
    std::size_t bytes;
  };
  void erase(std::list<Entry>::iterator entry);

  std::size_t byteBound_;
  std::size_t bytes_{0};
  // The most recently used first.
  std::list<Entry> entries_;
  std::unordered_map<std::string, std::list<Entry>::iterator> bySlot_;
};

}  // namespace render
