// The table in docs/mod-pages.md puts each sentence of a mod page beside the package content that
// makes it true. A page edited without its table would leave a promise unaccounted for, so the
// table's sentences, read in order, must give the page's two English paragraphs word for word.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/ModConfig.h"
#include "support/LineDiff.h"

namespace {

const std::filesystem::path kTable{MODCATALOG_DOCS_DIR "/mod-pages.md"};

std::string readTable() {
  std::ifstream in(kTable);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first cells of the table rows under the heading that starts with `title`, one a row.
std::vector<std::string> sentencesUnder(const std::string& table, std::string_view title) {
  std::istringstream lines(table);
  std::string line;
  std::vector<std::string> cells;
  bool inside = false;
  while (std::getline(lines, line)) {
    if (line.starts_with("## ")) inside = line.substr(3).starts_with(title);
    if (!inside || !line.starts_with("| ") || line.starts_with("| sentence ") || line.starts_with("|---")) continue;
    cells.push_back(line.substr(2, line.find(" |", 2) - 2));
  }
  return cells;
}

// Whether `text` holds `piece` at `at` as whole words.
bool holdsAt(std::string_view text, std::size_t at, std::string_view piece) {
  return !piece.empty() && text.substr(at).starts_with(piece) && (at + piece.size() == text.size() || text[at + piece.size()] == ' ');
}

// The page's text cut where the table's rows cut it, so that the two compare row by row: a row
// that the page holds is one piece; what no row holds runs to where some row starts again, or to
// the end of its sentence, so that an edited sentence shows as one changed line.
std::vector<std::string> piecesLike(std::string_view page, const std::vector<std::string>& rows) {
  std::vector<std::string> pieces;
  std::size_t at = 0;
  while (at < page.size()) {
    if (page[at] == ' ') {
      ++at;
      continue;
    }
    std::size_t end = std::string_view::npos;
    for (const std::string& row : rows) {
      if (holdsAt(page, at, row)) {
        end = at + row.size();
        break;
      }
    }
    if (end == std::string_view::npos) {
      end = page.size();
      if (const std::size_t stop = page.find(". ", at); stop != std::string_view::npos) end = stop + 1;
      for (const std::string& row : rows) {
        for (std::size_t from = page.find(" " + row, at); from != std::string_view::npos; from = page.find(" " + row, from + 1)) {
          if (holdsAt(page, from + 1, row)) {
            end = std::min(end, from);
            break;
          }
        }
      }
    }
    pieces.emplace_back(page.substr(at, end - at));
    at = end;
  }
  return pieces;
}

struct Page {
  std::string_view title;
  std::string_view first;
  std::string_view second;
};

// Names the case in gtest's messages instead of dumping the struct's bytes.
void PrintTo(const Page& page, std::ostream* out) { *out << page.title; }

class PageTable : public testing::TestWithParam<Page> {};

TEST_P(PageTable, HoldsEverySentenceOfThePage) {
  const std::string table = readTable();
  ASSERT_FALSE(table.empty()) << "cannot read " << kTable;
  const Page& page = GetParam();
  const std::vector<std::string> rows = sentencesUnder(table, page.title);
  const std::string text = std::string(page.first) + " " + std::string(page.second);
  const std::string difference = testing_support::lineDiff(rows, piecesLike(text, rows));
  EXPECT_TRUE(difference.empty())
      << "The table under \"## " << page.title << "\" in " << kTable.lexically_normal().string()
      << " must give the mod page's two English paragraphs (catalog/ModConfig.h), one piece a row, in order.\n"
      << "Edit its rows' first cells: a line marked - is a row of the table, a line marked + is what the page says there.\n"
      << difference;
}

INSTANTIATE_TEST_SUITE_P(Mods, PageTable,
                         testing::Values(Page{ModConfig::ModName1EN, ModConfig::AboutModeEN1, ModConfig::AboutModeEN1_2},
                                         Page{ModConfig::ModName2EN, ModConfig::AboutModeEN2, ModConfig::AboutModeEN2_2},
                                         Page{ModConfig::ModName3EN, ModConfig::AboutModeEN3, ModConfig::AboutModeEN3_2}),
                         [](const auto& test) { return "Mod" + std::to_string(test.index + 1); });

}  // namespace
