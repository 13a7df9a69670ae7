// A long scenario of every kind of command, for the measures of what parsing costs per line: the
// memory test that bounds it and the benchmark that reports it and how it grows with the length.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace testing_support {

// `lines` command lines, taken in turn from one of each command as the scenarios write them.
inline std::string longScenario(int lines) {
  static constexpr std::array<std::string_view, 20> kCommands{
      "wait 26\n", "frame\n", "frame 3\n", "call AdsDemo.LoadScene s7\n", "tap homeMods\n", "key back\n",
      "drag picture 0 -12.5\n", "lang ru\n", "consent info-updated GDPR UNKNOWN\n",
      "consent info-failed 2 no network here\n", "consent form-closed PERSONALIZED\n", "consent answer TRUE\n",
      "ad onRewardedVideoFinished 1 coins\n", "ad ready 3 yes\n", "permission write-external-storage 0\n", "dump\n",
      "dump AdsDemo.toast\n", "shot shots/panel.png\n", "call AdsDemo.OpenMod 2\n", "tap install\n"};
  std::string text;
  for (int line = 0; line < lines; ++line) text += kCommands[static_cast<std::size_t>(line) % kCommands.size()];
  return text;
}

}  // namespace testing_support
