/*
 * Joins paths and lets the app hold one read through a move-only handle. Questions go to the
 * shared PendingRead once it is done; a handle without one counts as done, with no error, an empty
 * body and -1 for the file.
 */
#include "platform/services/Storage.h"

#include <utility>

namespace platform {

std::string pathJoin(std::string_view directory, std::string_view name) {
  if (name.empty()) return std::string(directory);
  if (directory.empty() || directory.back() == '/') return std::string(directory) + std::string(name);
  return std::string(directory) + "/" + std::string(name);
}

AssetRequest::AssetRequest(std::shared_ptr<PendingRead> state) : state_(std::move(state)) {}

AssetRequest::AssetRequest(AssetRequest&& other) noexcept : state_(std::move(other.state_)) {}

AssetRequest& AssetRequest::operator=(AssetRequest&& other) noexcept {
  if (this != &other) {
    // The handle's own read is released first, since replacing the pointer alone would not call
    // PendingRead::release.
    release();
    state_ = std::move(other.state_);
  }
  return *this;
}

AssetRequest::~AssetRequest() { release(); }

void AssetRequest::release() {
  if (!state_) return;
  state_->release();
  state_.reset();
}

bool AssetRequest::isDone() const { return !state_ || state_->isDone(); }

bool AssetRequest::connectionError() const { return state_ && isDone() && state_->hasFailed(); }

bool AssetRequest::httpError() const { return false; }

const std::string& AssetRequest::error() const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::string none;
  return state_ && isDone() ? state_->errorText() : none;
}

std::span<const std::uint8_t> AssetRequest::body() const {
  if (!state_ || !isDone()) return {};
  return state_->bodyBytes();
}

int AssetRequest::openFile() const { return state_ && isDone() ? state_->openDescriptor() : -1; }

}  // namespace platform
