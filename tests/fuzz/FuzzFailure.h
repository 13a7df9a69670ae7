// How a fuzz target stops on a broken invariant: one line on stderr naming the target and what broke,
// with the offending text's bytes outside printable ASCII shown as \xNN, then abort, which the fuzzer
// reports with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzzing {

[[noreturn]] inline void fail(const char* target, const char* what, std::string_view detail = {}) {
  std::string shown;
  for (const char c : detail.substr(0, 400)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  std::fprintf(stderr, "%s fuzz: %s: [%s]\n", target, what, shown.c_str());
  std::abort();
}

}  // namespace fuzzing
