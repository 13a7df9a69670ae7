// A line-wise difference of two texts, for a test whose failure must show a person which lines of a
// document to change rather than two long strings: unchanged lines around each change are kept for
// context, lines only in the first text start with "-", lines only in the second with "+".
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

// Empty when the two are equal; otherwise the changed lines with up to `context` equal lines on
// either side of each change, and "..." where equal lines were left out.
inline std::string lineDiff(const std::vector<std::string>& before, const std::vector<std::string>& after,
                            std::size_t context = 2) {
  const std::size_t n = before.size();
  const std::size_t m = after.size();
  // common[i][j]: the length of the longest common subsequence of before[i..] and after[j..].
  std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      common[i][j] = before[i] == after[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  struct Line {
    char mark;
    const std::string* text;
  };
  std::vector<Line> lines;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < n || j < m) {
    if (i < n && j < m && before[i] == after[j]) {
      lines.push_back({' ', &before[i++]});
      ++j;
    } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
      lines.push_back({'-', &before[i++]});
    } else {
      lines.push_back({'+', &after[j++]});
    }
  }
  std::vector<bool> shown(lines.size(), false);
  bool changed = false;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].mark == ' ') continue;
    changed = true;
    const std::size_t from = k >= context ? k - context : 0;
    for (std::size_t c = from; c < lines.size() && c <= k + context; ++c) shown[c] = true;
  }
  if (!changed) return {};
  std::string out;
  bool skipped = false;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (!shown[k]) {
      skipped = true;
      continue;
    }
    if (skipped) out += "  ...\n";
    skipped = false;
    out += lines[k].mark;
    out += ' ';
    out += *lines[k].text;
    out += '\n';
  }
  if (skipped) out += "  ...\n";
  return out;
}

// A text's lines, without their line ends.
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace testing_support
