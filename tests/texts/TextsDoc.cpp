// Writes the language columns of docs/texts.md from the texts themselves, so that the page a
// reviewer reads cannot drift from what the app shows: the captions table (CaptionsTable.h), the
// guide's steps and the fixed texts the page lists (the saved notice, the install label). The
// page's own words, where each text shows and the rest, are kept as written.
//   modcatalog_texts_doc --check DOC   fails with a line-wise difference when DOC is not up to date
//   modcatalog_texts_doc --write DOC   rewrites DOC (tools/update_texts_doc.sh)
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/Language.h"
#include "catalog/NoticeTexts.h"
#include "install/InstallLabel.h"
#include "support/FileContents.h"
#include "support/LineDiff.h"
#include "texts/CaptionsTable.h"

namespace {

using catalog::LocalizedText;

constexpr catalog::Language kColumns[] = {catalog::Language::English, catalog::Language::Russian, catalog::Language::Spanish,
                                          catalog::Language::Portuguese, catalog::Language::Arabic};

// The fixed texts the page lists, by the name its first cell gives them.
struct FixedText {
  std::string_view name;
  const LocalizedText* text;
};
constexpr FixedText kFixedTexts[] = {{"`catalog::savedToGallery`", &catalog::savedToGallery},
                                     {"`install::installLabel`", &install::installLabel}};

// The cells of a table row, "| a | b |", with "\|" kept inside its cell.
std::vector<std::string> cellsOf(const std::string& row) {
  std::vector<std::string> cells;
  std::string cell;
  for (std::size_t at = 1; at < row.size(); ++at) {
    if (row[at] == '\\' && at + 1 < row.size() && row[at + 1] == '|') {
      cell += "\\|";
      ++at;
    } else if (row[at] == '|') {
      const std::size_t first = cell.find_first_not_of(' ');
      const std::size_t last = cell.find_last_not_of(' ');
      cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
      cell.clear();
    } else {
      cell += row[at];
    }
  }
  return cells;
}

std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '|') out += '\\';
    out += c;
  }
  return out;
}

std::string rowOf(const std::vector<std::string>& cells) {
  std::string row = "|";
  for (const std::string& cell : cells) row += cell.empty() ? " |" : " " + cell + " |";
  return row;
}

// The leading cells as written, then the text in the five languages.
std::string rowWith(std::vector<std::string> leading, const LocalizedText& text) {
  for (const catalog::Language language : kColumns) leading.push_back(escaped(text.in(language)));
  return rowOf(leading);
}

// The captions' names in the order the table declares them, read from its header.
std::vector<std::string> captionNames() {
  const std::string header = testing_support::contentsOf(std::filesystem::path(MODCATALOG_SOURCE_DIR) / MODCATALOG_CAPTIONS_HEADER);
  const std::regex declaration(R"(inline\s+constexpr\s+LocalizedText\s+(\w+)\s*\{)");
  std::vector<std::string> names;
  for (auto found = std::sregex_iterator(header.begin(), header.end(), declaration); found != std::sregex_iterator(); ++found) {
    names.push_back((*found)[1].str());
  }
  return names;
}

// A caption's line as a step: "1. Minecraft opens..." is step 1, "Minecraft opens...".
std::vector<std::string> stepsOf(std::string_view text) {
  std::vector<std::string> steps;
  for (const std::string& line : testing_support::linesOf(std::string(text))) {
    const std::size_t dot = line.find(". ");
    steps.push_back(dot == std::string::npos ? line : line.substr(dot + 2));
  }
  return steps;
}

struct Generated {
  std::string text;
  std::vector<std::string> problems;  // what the generator cannot write for the page
};

Generated generate(const std::string& page) {
  Generated out;
  const std::vector<std::string> names = captionNames();
  if (names.empty()) out.problems.push_back("no caption is declared in " MODCATALOG_CAPTIONS_HEADER);
  const std::set<std::string> declared(names.begin(), names.end());
  std::set<std::string> listed;
  std::string section;
  bool stepsWritten = false;
  std::vector<std::string> lines = testing_support::linesOf(page);
  std::optional<std::size_t> afterLastCaption;
  std::vector<std::string> result;
  for (const std::string& line : lines) {
    if (line.starts_with("## ")) section = line.substr(3);
    const bool row = line.starts_with("| ") && !line.starts_with("|---");
    const std::vector<std::string> cells = row ? cellsOf(line) : std::vector<std::string>{};
    if (section == "Captions" && row && cells.size() >= 2 && cells[0].size() > 2 && cells[0].front() == '`' &&
        cells[0].back() == '`') {
      const std::string name = cells[0].substr(1, cells[0].size() - 2);
      const LocalizedText* caption = texts_doc::captions::named(name);
      afterLastCaption = result.size() + 1;
      if (!declared.contains(name) || caption == nullptr) continue;  // no longer a caption: its row goes
      listed.insert(name);
      if (cells[1].empty()) out.problems.push_back("say where the caption `" + name + "` shows, in its row's second cell");
      // A text of several lines has a table of its own, which its row points to as written.
      result.push_back(caption->english.find('\n') != std::string_view::npos ? line : rowWith({cells[0], cells[1]}, *caption));
      continue;
    }
    if (section == "The guide's steps" && row && cells.size() >= 1 && cells[0] != "step") {
      if (stepsWritten) continue;
      stepsWritten = true;
      std::vector<std::vector<std::string>> columns;
      for (const catalog::Language language : kColumns) columns.push_back(stepsOf(texts_doc::captions::guideSteps.in(language)));
      for (std::size_t step = 0; step < columns.front().size(); ++step) {
        std::vector<std::string> stepCells{std::to_string(step + 1)};
        for (const auto& column : columns) stepCells.push_back(step < column.size() ? escaped(column[step]) : "");
        result.push_back(rowOf(stepCells));
      }
      continue;
    }
    if (section == "Fixed texts" && row && cells.size() >= 2) {
      const FixedText* fixed = nullptr;
      for (const FixedText& candidate : kFixedTexts) {
        if (cells[0].find(candidate.name) != std::string::npos) fixed = &candidate;
      }
      if (fixed != nullptr) {
        result.push_back(rowWith({cells[0], cells[1]}, *fixed->text));
        continue;
      }
    }
    result.push_back(line);
  }
  // A caption the page does not list yet gets a row after the last, for its author to say where it shows.
  std::vector<std::string> added;
  for (const std::string& name : names) {
    const LocalizedText* caption = texts_doc::captions::named(name);
    if (listed.contains(name) || caption == nullptr) continue;
    added.push_back(rowWith({"`" + name + "`", ""}, *caption));
    out.problems.push_back("say where the caption `" + name + "` shows, in its row's second cell");
  }
  if (!added.empty()) {
    if (!afterLastCaption) {
      out.problems.push_back("the page has no \"## Captions\" table to add the captions to");
    } else {
      result.insert(result.begin() + static_cast<std::ptrdiff_t>(*afterLastCaption), added.begin(), added.end());
    }
  }
  if (!stepsWritten) out.problems.push_back("the page has no table under \"## The guide's steps\"");
  for (const std::string& line : result) out.text += line + "\n";
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() != 2 || (arguments[0] != "--check" && arguments[0] != "--write")) {
    std::cerr << "usage: modcatalog_texts_doc --check|--write docs/texts.md\n";
    return 2;
  }
  const std::filesystem::path doc = arguments[1];
  const std::string page = testing_support::contentsOf(doc);
  if (page.empty()) {
    std::cerr << "cannot read " << doc << "\n";
    return 1;
  }
  const Generated generated = generate(page);
  if (arguments[0] == "--write") {
    if (generated.text != page) std::ofstream(doc, std::ios::binary) << generated.text;
    for (const std::string& problem : generated.problems) std::cerr << doc.string() << ": " << problem << "\n";
    return generated.problems.empty() ? 0 : 1;
  }
  int status = 0;
  if (generated.text != page) {
    std::cerr << doc.string() << " is not what the texts say (" MODCATALOG_CAPTIONS_HEADER
              << ", catalog/NoticeTexts.h, install/InstallLabel.h); a line marked - is the page's, + is what it should read:\n"
              << testing_support::lineDiff(testing_support::linesOf(page), testing_support::linesOf(generated.text))
              << "Rewrite it with tools/update_texts_doc.sh, then review the change.\n";
    status = 1;
  }
  for (const std::string& problem : generated.problems) {
    std::cerr << doc.string() << ": " << problem << "\n";
    status = 1;
  }
  return status;
}
