#include "platform/engine/DebugLog.h"

namespace engine {

void DebugLog::addSink(Sink sink) { sinks_.push_back(std::move(sink)); }

void DebugLog::info(std::string_view text) const { write(LogLevel::Information, text); }

void DebugLog::error(std::string_view text) const { write(LogLevel::Error, text); }

void DebugLog::write(LogLevel level, std::string_view text) const {
  for (const auto& sink : sinks_) sink(level, text);
}

}  // namespace engine
