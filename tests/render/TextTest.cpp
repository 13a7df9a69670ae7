// Text: every text of the app has all its glyphs in the fonts chosen for it, Arabic comes out shaped
// and right to left with other scripts in their own runs, long texts wrap within their width, and
// every script's runs come from one family and stand on the line's one baseline.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "captions/Captions.h"
#include "catalog/NoticeTexts.h"
#include "catalog/ModConfig.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/TextLayout.h"
#include "support/CatalogTexts.h"

namespace {

class TextTest : public ::testing::Test {
 protected:
  TextTest() { render::initialiseSdl(false); }
  render::FontLibrary fonts;
};

std::vector<std::string> everyText() {
  std::vector<std::string> texts;
  for (const auto& catalogue : {testing_support::catalogTitles(), testing_support::catalogDescriptions()}) {
    for (const auto& entry : catalogue) texts.emplace_back(entry.text);
  }
  for (const catalog::LocalizedText& localized :
       {captions::loading, captions::mods, captions::skins, captions::install, captions::installTitle,
        captions::preview, captions::back, captions::saveToGallery, captions::watchToSave, captions::watchToInstall,
        captions::watchVideo, captions::preparing, captions::ready, captions::openInGame, captions::saveNow,
        captions::privacyPolicy, captions::share, captions::appSubtitle, captions::promise, captions::rateUs,
        captions::rateQuestion, captions::close, captions::rateInStore, captions::noThanks, captions::dragToTurn,
        captions::guides, captions::prepareInstall, captions::guideTitle, captions::guideSteps, captions::backToApp,
        captions::skin1, captions::skin2, captions::skin3, captions::skin4, captions::skin5, catalog::savedToGallery}) {
    for (auto language : {catalog::Language::English, catalog::Language::Russian, catalog::Language::Spanish, catalog::Language::Portuguese,
                          catalog::Language::Arabic}) {
      texts.emplace_back(localized.in(language));
    }
  }
  for (const char* code : {"en", "ru", "es", "pt", "ar"}) {
    const auto& form = render::consentFormTexts(code);
    for (const char* text : {form.title, form.explanation, form.personalised, form.nonPersonalised}) texts.emplace_back(text);
    texts.emplace_back(render::clipboardNote(code));
    texts.emplace_back(render::clipboardRefusedNote(code));
  }
  for (const char* text : {"Block Mods & Skins", "INSTALL", "100%", "···", "Test banner", "Test interstitial",
                           "Test rewarded video", "Test advertisement", "Reward in 5 s", "Reward earned", "AD"}) {
    texts.emplace_back(text);
  }
  return texts;
}

TEST_F(TextTest, EveryTextOfTheAppHasAllItsGlyphsInRegularAndBold) {
  for (const auto& text : everyText()) {
    for (bool bold : {false, true}) {
      const std::u32string missing = render::missingGlyphs(fonts, text, bold);
      EXPECT_TRUE(missing.empty()) << (bold ? "bold: " : "") << text << " lacks U+" << std::hex
                                   << (missing.empty() ? 0U : static_cast<unsigned>(missing[0]));
    }
  }
}

// A shot's canvas has fonts of its own beside the window's; when it goes, the window's must still work.
TEST_F(TextTest, AFontLibraryThatEndsLeavesAnotherOneItsFonts) {
  const render::FontFace latin = fonts.faceFor(U'A', false);
  ASSERT_FALSE(latin.file.empty());
  {
    render::FontLibrary shotFonts;
    EXPECT_FALSE(shotFonts.faceFor(U'\u0628', false).file.empty());
  }
  EXPECT_TRUE(fonts.covers(latin, U'A'));
  EXPECT_FALSE(fonts.faceFor(U'\u0436', true).file.empty());
  EXPECT_TRUE(render::missingGlyphs(fonts, "Block Mods & Skins", false).empty());
}

TEST_F(TextTest, AnArabicWordIsShapedNotDrawnAsIsolatedLetters) {
  const std::string word = "تثبيت";
  const render::TextBlock block = render::layOutText(fonts, word, {28, false, engine::TextAlignment::Centre}, 500);
  ASSERT_EQ(block.lines.size(), 1U);
  ASSERT_EQ(block.lines[0].runs.size(), 1U);
  const render::TextRun& run = block.lines[0].runs[0];
  EXPECT_TRUE(run.rightToLeft);
  EXPECT_STREQ(run.script, "Arab");
  int isolated = 0;
  for (char32_t letter : render::decodeUtf8(word)) {
    isolated += render::layOutText(fonts, render::encodeUtf8(std::u32string(1, letter)), {28, false, engine::TextAlignment::Centre}, 500)
                    .lines[0]
                    .width;
  }
  EXPECT_NE(run.width, isolated);
  EXPECT_LT(run.width, isolated) << "joined letters take less room than their isolated forms";
}

TEST_F(TextTest, AMixedArabicLineRunsRightToLeftWithTheGamesNameInALeftToRightRun) {
  const render::TextBlock block =
      render::layOutText(fonts, "تضيف الحزمة إلى Minecraft أكثر من 60 قطعة", {24, false, engine::TextAlignment::Start}, 2000);
  ASSERT_EQ(block.lines.size(), 1U);
  const auto& runs = block.lines[0].runs;
  ASSERT_GE(runs.size(), 3U);
  EXPECT_TRUE(block.lines[0].rightToLeft);
  EXPECT_NE(runs.back().utf8.find("تضيف"), std::string::npos) << "the first word stands rightmost";
  bool latinFound = false;
  for (const auto& run : runs) {
    if (run.utf8.find("Minecraft") != std::string::npos) {
      latinFound = true;
      EXPECT_FALSE(run.rightToLeft);
      EXPECT_STREQ(run.script, "Latn");
    }
  }
  EXPECT_TRUE(latinFound);
}

// Latin, Cyrillic, digits and Arabic come from one family, so that their runs match in weight and
// height.
TEST_F(TextTest, EveryScriptOfTheAppIsDrawnByTheNotoSansFamily) {
  for (bool bold : {false, true}) {
    for (char32_t letter : {U'A', U'7', U'\u0416', U'\u00E7'}) {
      EXPECT_NE(fonts.faceFor(letter, bold).file.find("/NotoSans-"), std::string::npos) << fonts.faceFor(letter, bold).file;
    }
    EXPECT_NE(fonts.faceFor(U'\u0628', bold).file.find("/NotoSansArabic-"), std::string::npos) << fonts.faceFor(U'\u0628', bold).file;
  }
}

// The lowest row of ink in the columns of one run as drawn.
int lowestInk(const SDL_Surface& surface, int from, int to) {
  int lowest = -1;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = std::max(from, 0); x < std::min(to, surface.w); ++x) {
      if ((row[x] >> 24) > 128) lowest = y;
    }
  }
  return lowest;
}

// Letters that sit on the baseline (alef, digits, capitals) end on one row whichever face draws
// them: each run stands on the line's baseline, not at the line's top.
TEST_F(TextTest, TheDigitLatinAndArabicRunsOfALineShareOneBaseline) {
  const render::TextStyle style{40, false, engine::TextAlignment::Start};
  const render::TextBlock block = render::layOutText(fonts, "\u0627\u0644\u0627 10 HI", style, 600);
  ASSERT_EQ(block.lines.size(), 1U);
  const render::TextLine& line = block.lines[0];
  ASSERT_EQ(line.runs.size(), 4U) << "Latin, digits and Arabic in runs of their own, with a space between two of them";
  const render::SurfaceHandle surface = render::renderText(fonts, block, style, {255, 255, 255, 255}, 600);
  ASSERT_TRUE(surface);
  int x = render::lineOffset(block, line, style.alignment, 600);
  std::vector<int> baselines;
  for (const auto& run : line.runs) {
    if (run.utf8.find_first_not_of(' ') != std::string::npos) baselines.push_back(lowestInk(*surface, x, x + run.width));
    x += run.width;
  }
  ASSERT_EQ(baselines.size(), 3U);
  for (int baseline : baselines) {
    EXPECT_GT(baseline, 0);
    EXPECT_NEAR(baseline, baselines[0], 1) << "a run's letters end " << baseline - baselines[0] << " px off the line's baseline";
  }
}

// Centred lines stay centred in either direction; the start is the paragraph's own side.
TEST_F(TextTest, ACentredArabicParagraphStaysCentredAndStartIsEachParagraphsOwnSide) {
  const render::TextStyle centred{22, false, engine::TextAlignment::Centre, engine::LayoutDirection::RightToLeft};
  const render::TextBlock arabic = render::layOutText(fonts, ModConfig::AboutModeArabic1, centred, 460);
  ASSERT_GE(arabic.lines.size(), 2U);
  for (const auto& line : arabic.lines) {
    EXPECT_EQ(render::lineOffset(arabic, line, centred.alignment, 460), (460 - line.width) / 2);
    EXPECT_EQ(render::lineOffset(arabic, line, engine::TextAlignment::Start, 460) + line.width, 460);
  }
  const render::TextBlock english = render::layOutText(fonts, ModConfig::AboutModeEN1, centred, 460);
  EXPECT_EQ(render::lineOffset(english, english.lines[0], centred.alignment, 460), (460 - english.lines[0].width) / 2);
  const render::TextBlock start = render::layOutText(fonts, ModConfig::AboutModeEN1, {22, false, engine::TextAlignment::Start}, 460);
  EXPECT_EQ(render::lineOffset(start, start.lines[0], engine::TextAlignment::Start, 460), 0);
}

// A Latin name aligned to the layout's start begins on the right in a mirrored layout, where `start`
// would put it on the left, its own side.
TEST_F(TextTest, ALayoutStartNameStandsOnTheLayoutsStartSide) {
  const render::TextStyle style{28, true, engine::TextAlignment::LayoutStart, engine::LayoutDirection::RightToLeft};
  const render::TextBlock name = render::layOutText(fonts, "Clockwork Lanterns", style, 356);
  ASSERT_EQ(name.lines.size(), 1U);
  const render::TextLine& line = name.lines[0];
  ASSERT_LT(line.width, 356);
  EXPECT_EQ(render::lineOffset(name, line, style.alignment, 356, engine::LayoutDirection::RightToLeft) + line.width, 356);
  EXPECT_EQ(render::lineOffset(name, line, style.alignment, 356, engine::LayoutDirection::LeftToRight), 0);
  EXPECT_EQ(render::lineOffset(name, line, engine::TextAlignment::Start, 356, engine::LayoutDirection::RightToLeft), 0);
}

// A text with no letter of its own direction, the back arrow, reads in the layout's direction, so
// that in a mirrored layout it is shaped right to left and its glyph turns.
TEST_F(TextTest, AnArrowReadsInTheLayoutsDirection) {
  for (const auto direction : {engine::LayoutDirection::LeftToRight, engine::LayoutDirection::RightToLeft}) {
    const render::TextBlock arrow = render::layOutText(fonts, "‹", {44, true, engine::TextAlignment::Centre, direction}, 72);
    ASSERT_EQ(arrow.lines.size(), 1U);
    ASSERT_EQ(arrow.lines[0].runs.size(), 1U);
    EXPECT_EQ(arrow.lines[0].runs[0].rightToLeft, direction == engine::LayoutDirection::RightToLeft);
    const render::TextBlock english = render::layOutText(fonts, "Mods", {28, false, engine::TextAlignment::Start, direction}, 300);
    EXPECT_FALSE(english.lines[0].rightToLeft) << "a Latin word keeps its own direction";
  }
}

TEST_F(TextTest, LongTextsWrapWithinTheirWidth) {
  for (std::string_view paragraph : {ModConfig::AboutModeEN1, ModConfig::AboutModeRU2, ModConfig::AboutModeArabic3}) {
    const render::TextBlock block = render::layOutText(fonts, paragraph, {22, false, engine::TextAlignment::Start}, 460);
    EXPECT_GE(block.lines.size(), 3U) << paragraph;
    for (const auto& line : block.lines) EXPECT_LE(line.width, 460) << paragraph;
  }
}

}  // namespace

namespace {

std::vector<std::uint32_t> rowOf(const SDL_Surface& surface, int y) {
  const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
  return {row, row + surface.w};
}

// A text far taller than its box is drawn only as far as a line beyond the box either way: the
// longest label a scene may hold, at the largest size, costs what its box does; and what is drawn
// of a taller text is the middle of the whole, row for row.
TEST_F(TextTest, ATextTallerThanItsBoxIsDrawnOnlyWhereTheBoxShowsIt) {
  const render::TextStyle style{240, false, engine::TextAlignment::Centre};
  std::string longest;
  while (longest.size() + 5 <= 16 * 1024) longest += "word ";
  const render::TextBlock huge = render::layOutText(fonts, longest, style, 500);
  ASSERT_GT(huge.lines.size(), 100U);
  const render::SurfaceHandle bounded = render::renderText(fonts, huge, style, {255, 255, 255, 255}, 500, 500);
  ASSERT_TRUE(bounded);
  EXPECT_LE(bounded->h, 500 + 2 * huge.lineHeight);

  const render::TextStyle body{21, false, engine::TextAlignment::Start};
  std::string paragraphs;
  for (int line = 0; line < 40; ++line) paragraphs += "Line " + std::to_string(line) + " of the paragraph\n";
  const render::TextBlock tall = render::layOutText(fonts, paragraphs, body, 400);
  const render::SurfaceHandle whole = render::renderText(fonts, tall, body, {255, 255, 255, 255}, 400);
  const render::SurfaceHandle middle = render::renderText(fonts, tall, body, {255, 255, 255, 255}, 400, 120);
  ASSERT_TRUE(whole && middle);
  ASSERT_LT(middle->h, whole->h);
  const int skipped = (whole->h - middle->h) / 2;
  int inked = 0;
  for (int y = 0; y < middle->h; ++y) {
    const auto row = rowOf(*middle, y);
    EXPECT_EQ(row, rowOf(*whole, y + skipped)) << "row " << y;
    inked += std::ranges::any_of(row, [](std::uint32_t pixel) { return (pixel >> 24) != 0; }) ? 1 : 0;
  }
  EXPECT_GT(inked, 40) << "the middle lines are drawn";
}

}  // namespace
