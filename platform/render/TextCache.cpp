#include "platform/render/TextCache.h"

namespace render {

const DrawnText* TextCache::find(const std::string& slot, const std::string& key) {
  const auto found = bySlot_.find(slot);
  if (found == bySlot_.end() || found->second->key != key) return nullptr;
  entries_.splice(entries_.begin(), entries_, found->second);
  return &found->second->drawn;
}

const DrawnText& TextCache::keep(const std::string& slot, std::string key, DrawnText drawn) {
  if (const auto found = bySlot_.find(slot); found != bySlot_.end()) erase(found->second);
  const std::size_t pixels = static_cast<std::size_t>(drawn.width) * static_cast<std::size_t>(drawn.height);
  const std::size_t bytes = pixels * 4 + slot.size() + key.size();
  entries_.push_front(Entry{slot, std::move(key), std::move(drawn), bytes});
  bySlot_[slot] = entries_.begin();
  bytes_ += bytes;
  while (bytes_ > byteBound_ && entries_.size() > 1) erase(std::prev(entries_.end()));
  return entries_.front().drawn;
}

void TextCache::clear() {
  bySlot_.clear();
  entries_.clear();
  bytes_ = 0;
}

void TextCache::erase(std::list<Entry>::iterator entry) {
  bytes_ -= entry->bytes;
  bySlot_.erase(entry->slot);
  entries_.erase(entry);
}

}  // namespace render
