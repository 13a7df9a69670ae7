// The platform's debug log: information and error lines, nothing more. Each host decides where the
// lines go by adding sinks (the trace, stderr, a capture in tests).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Information, Error };

class DebugLog {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  void addSink(Sink sink);
  void clearSinks() { sinks_.clear(); }
  void info(std::string_view text) const;
  void error(std::string_view text) const;

 private:
  void write(LogLevel level, std::string_view text) const;
  std::vector<Sink> sinks_;
};

}  // namespace engine
