#include "platform/host/TraceWriter.h"

#include <cstdio>

#include "platform/engine/Runtime.h"

namespace host {

std::string formatTime(const engine::Clock& clock) {
  const long long milliseconds = clock.milliseconds(clock.now());
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%lld.%03lld", milliseconds / 1000, milliseconds % 1000);
  return buffer;
}

std::string escapeNewlines(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    if (c == '\n') {
      escaped += "\\n";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

void TraceWriter::attach(engine::Runtime& runtime) {
  runtime.addTraceSink([this](std::string_view channel, std::string_view details) { write(channel, details); });
  runtime.log().addSink([this](engine::LogLevel level, std::string_view text) {
    write(level == engine::LogLevel::Error ? "error" : "log", text);
  });
}

void TraceWriter::write(std::string_view channel, std::string_view details) {
  output_ << formatTime(clock_) << ' ' << channel;
  if (!details.empty()) output_ << ' ' << escapeNewlines(details);
  output_ << '\n';
}

}  // namespace host
