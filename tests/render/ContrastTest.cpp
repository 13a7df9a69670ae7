// What every eye sees, measured on the drawn pixels of every view of every scene in English, Russian
// and Arabic: each text against what is drawn behind it at least 4.5:1 (3:1 for large text), each
// control's fill against what lies around it at least 3:1, and each bar's empty track the same; the
// services' faces likewise, and the focus ring around every control the keyboard reaches. A
// shortfall of the configuration record's theme colours is the maker's: it is listed, not failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/Scenes.h"
#include "catalog/Palette.h"
#include "platform/engine/PointerInput.h"
#include "platform/engine/KeyboardFocus.h"
#include "platform/render/FocusRing.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/Overlays.h"
#include "support/AppFixture.h"
#include "support/Contrast.h"
#include "support/SceneViews.h"

namespace {

using testing_support::contrastRatio;

class Drawn {
 public:
  explicit Drawn(const render::OffscreenCanvas& canvas) {
    pixels_.reserve(static_cast<std::size_t>(engine::kCanvasPixelWidth * engine::kCanvasPixelHeight));
    for (int y = 0; y < engine::kCanvasPixelHeight; ++y) {
      for (int x = 0; x < engine::kCanvasPixelWidth; ++x) pixels_.push_back(canvas.pixel(x, y));
    }
  }
  engine::Color at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * engine::kCanvasPixelWidth + x)]; }

  // The colour most of the rectangle is drawn in.
  engine::Color mostInside(const engine::Rect& rect) const { return most(grown(rect, 0), grown(rect, 0), false); }
  // How far the letters or the glyph drawn in the rectangle stand from its ground: the pixel that
  // differs most from the colour most of it is drawn in.
  double inkContrast(const engine::Rect& rect) const {
    const engine::Color ground = mostInside(rect);
    double best = 1;
    const Box box = grown(rect, 0);
    for (int y = std::max(0, box.top); y < std::min(engine::kCanvasPixelHeight, box.bottom); ++y) {
      for (int x = std::max(0, box.left); x < std::min(engine::kCanvasPixelWidth, box.right); ++x) {
        best = std::max(best, contrastRatio(at(x, y), ground));
      }
    }
    return best;
  }
  // The colour most of the middle third of each side is drawn in, a pixel inside: a control's edge
  // line, round or square.
  engine::Color mostOnEdge(const engine::Rect& rect) const {
    const Box box = grown(rect, 0);
    const int thirdX = (box.right - box.left) / 3;
    const int thirdY = (box.bottom - box.top) / 3;
    std::map<std::tuple<int, int, int>, int> counts;
    const auto count = [&](int x, int y) {
      if (x < 0 || y < 0 || x >= engine::kCanvasPixelWidth || y >= engine::kCanvasPixelHeight) return;
      const engine::Color c = at(x, y);
      ++counts[{c.r, c.g, c.b}];
    };
    for (int x = box.left + thirdX; x < box.right - thirdX; ++x) {
      count(x, box.top + 1);
      count(x, box.bottom - 2);
    }
    for (int y = box.top + thirdY; y < box.bottom - thirdY; ++y) {
      count(box.left + 1, y);
      count(box.right - 2, y);
    }
    return mostCounted(counts);
  }
  // The colour most of a frame around the rectangle is drawn in: `gap` pixels away, `width` wide.
  engine::Color mostAround(const engine::Rect& rect, int gap, int width) const {
    return most(grown(rect, gap + width), grown(rect, gap), true);
  }

 private:
  struct Box {
    int left, top, right, bottom;
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  };
  static Box grown(const engine::Rect& rect, int by) {
    return {static_cast<int>(rect.x) - by, static_cast<int>(rect.y) - by, static_cast<int>(rect.x + rect.width) + by,
            static_cast<int>(rect.y + rect.height) + by};
  }
  engine::Color most(const Box& box, const Box& hole, bool withoutHole) const {
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = std::max(0, box.top); y < std::min(engine::kCanvasPixelHeight, box.bottom); ++y) {
      for (int x = std::max(0, box.left); x < std::min(engine::kCanvasPixelWidth, box.right); ++x) {
        if (withoutHole && hole.contains(x, y)) continue;
        const engine::Color c = at(x, y);
        ++counts[{c.r, c.g, c.b}];
      }
    }
    return mostCounted(counts);
  }
  static engine::Color mostCounted(const std::map<std::tuple<int, int, int>, int>& counts) {
    const auto found = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    if (found == counts.end()) return {0, 0, 0, 255};
    const auto [r, g, b] = found->first;
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
  }

  std::vector<engine::Color> pixels_;
};

engine::Rect onCanvas(const engine::Rect& rect) {
  return engine::intersection(rect, {0, 0, static_cast<float>(engine::kCanvasPixelWidth), static_cast<float>(engine::kCanvasPixelHeight)});
}

struct Findings {
  std::vector<std::string> ours;
  std::vector<std::string> makers;
  int texts{0};
  int controls{0};
  int tracks{0};
};

bool themed(engine::Color color) {
  const engine::Palette palette = catalog::palette();
  for (const auto entry : {catalog::theme_entry::primary, catalog::theme_entry::title, catalog::theme_entry::progress}) {
    const engine::Color theme = *palette.find(entry);
    if (theme.r == color.r && theme.g == color.g && theme.b == color.b) return true;
  }
  return false;
}

std::string describe(double ratio) {
  std::ostringstream text;
  text.precision(3);
  text << ratio << ":1";
  return text.str();
}

void note(Findings& findings, bool makers, const std::string& where, const std::string& what) {
  (makers ? findings.makers : findings.ours).push_back(where + ": " + what);
}

// The texts and the controls of a view as drawn.
void checkView(engine::Scene& scene, const Drawn& drawn, const std::string& where, Findings& findings) {
  testing_support::forEachObject(scene.root(), [&](engine::SceneObject& object) {
    if (!object.activeInHierarchy()) return;
    const engine::Rect rect = onCanvas(object.visibleRect());
    // What a dialog's backdrop covers is out of use while it is open, as the guidelines allow.
    if (rect.empty() || engine::touchRefusal(object).has_value()) return;
    if (const engine::TextLabel* label = object.label(); label != nullptr && !label->text().empty()) {
      ++findings.texts;
      const engine::Color behind = drawn.mostInside(rect);
      const engine::Color ink = testing_support::over(label->color(), behind);
      const double ratio = contrastRatio(ink, behind);
      const double needed = testing_support::largeText(label->fontSize(), label->bold()) ? 3.0 : 4.5;
      if (ratio < needed) {
        note(findings, themed(label->color()) || themed(behind), where,
             object.name() + "'s text " + engine::toHex(ink) + " on " + engine::toHex(behind) + " is " + describe(ratio) +
                 " (needs " + describe(needed) + ")");
      }
    }
    const engine::Image* image = object.image();
    if (object.button() != nullptr && image != nullptr && image->color().a > 0) {
      ++findings.controls;
      const engine::Color fill = drawn.mostInside(rect);
      const engine::Color around = drawn.mostAround(rect, 3, 6);
      // The edge line along the inside of the control's rectangle, where it has one.
      const engine::Color edge = drawn.mostOnEdge(rect);
      const double ratio = std::max(contrastRatio(fill, around), contrastRatio(edge, around));
      if (ratio < 3.0) {
        note(findings, themed(image->color()), where,
             object.name() + "'s fill " + engine::toHex(fill) + " and edge " + engine::toHex(edge) + " beside " +
                 engine::toHex(around) + " are " + describe(ratio));
      }
    }
  });
}

// The empty tracks of the view's bars: drawn with every bar empty, the track is what shows.
void checkTracks(engine::Scene& scene, render::OffscreenCanvas& canvas, const std::string& where, Findings& findings) {
  std::vector<engine::SceneObject*> bars;
  testing_support::forEachObject(scene.root(), [&](engine::SceneObject& object) {
    if (object.activeInHierarchy() && object.image() != nullptr && object.image()->fillMode() != engine::FillMode::None) {
      bars.push_back(&object);
    }
  });
  if (bars.empty()) return;
  for (engine::SceneObject* bar : bars) bar->image()->setFillAmount(0);
  canvas.draw(scene, {});
  const Drawn drawn(canvas);
  for (engine::SceneObject* bar : bars) {
    ++findings.tracks;
    const engine::Rect rect = onCanvas(bar->visibleRect());
    const engine::Color track = drawn.mostInside(rect);
    const engine::Color around = drawn.mostAround(rect, 3, 6);
    const engine::Color edge = drawn.mostOnEdge(rect);
    const double ratio = std::max(contrastRatio(track, around), contrastRatio(edge, around));
    if (ratio < 3.0) {
      note(findings, false, where,
           bar->name() + "'s empty track " + engine::toHex(track) + " beside " + engine::toHex(around) + " is " + describe(ratio));
    }
  }
}

// Draws every view of every scene in each language, the app run fresh for each scene, and hands
// each drawn view on.
template <class Visit>
void forEveryView(render::OffscreenCanvas& canvas, std::initializer_list<const char*> languages, Visit&& visit) {
  for (const char* language : languages) {
    for (const auto& [number, layout] : app::definition().scenes) {
      testing_support::resetSharedState();
      testing_support::RunningApp app;
      app.device().setLanguage(language);
      host::addScenes(app.runtime(), app::definition());
      app.runtime().loadSceneNow(number);
      app.frames(2);
      for (const auto& view : testing_support::viewsOf(number, true)) {
        view.show(app.scene());
        canvas.draw(app.scene(), {});
        visit(language, view, app.scene());
      }
    }
  }
  testing_support::resetSharedState();
}

TEST(ContrastTest, EveryTextControlAndTrackOfEveryViewStandsOutInEnglishRussianAndArabic) {
  render::OffscreenCanvas canvas{std::string(MODCATALOG_TEST_ASSETS)};
  Findings findings;
  forEveryView(canvas, {"en", "ru", "ar"}, [&](const char* language, const auto& view, engine::Scene& scene) {
    const std::string where = std::string(language) + ", " + view.name;
    checkView(scene, Drawn(canvas), where, findings);
    checkTracks(scene, canvas, where, findings);
  });
  for (const auto& line : findings.makers) std::cout << "the maker's theme colours: " << line << '\n';
  for (const auto& line : findings.ours) ADD_FAILURE() << line;
  // Otherwise the test would prove nothing.
  EXPECT_GT(findings.texts, 250);
  EXPECT_GT(findings.controls, 100);
  EXPECT_GE(findings.tracks, 3) << "the install bar's, in each language";
}

engine::Rect rectOf(const SDL_Rect& rect) {
  return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w), static_cast<float>(rect.h)};
}

// The simulated services' faces are ours: their words at 4.5:1 on their ground, their controls at
// 3:1 on what lies around them, the consent form's two choices alike, and every control of theirs
// at least 48 dp (72 canvas pixels) tall.
TEST(ContrastTest, TheServicesFacesStandOutAndTheirControlsAreLargeEnough) {
  render::OffscreenCanvas canvas{std::string(MODCATALOG_TEST_ASSETS)};
  testing_support::resetSharedState();
  testing_support::RunningApp app;
  host::addScenes(app.runtime(), app::definition());
  app.runtime().loadSceneNow(2);
  app.frames(2);
  namespace layout = render::overlay_layout;
  const SDL_Rect& dialog = layout::consentDialog;
  const engine::Rect dialogWords{static_cast<float>(dialog.x + 20), static_cast<float>(dialog.y + 10), static_cast<float>(dialog.w - 40),
                                 static_cast<float>(layout::consentPersonalised.y - dialog.y - 20)};
  for (const char* language : {"en", "ru", "ar"}) {
    host::OverlayState consent;
    consent.consentForm = true;
    consent.language = language;
    canvas.draw(app.scene(), consent);
    const Drawn form(canvas);
    EXPECT_GE(form.inkContrast(dialogWords), 4.5) << language << ": the form's words";
    std::vector<engine::Color> fills;
    for (const SDL_Rect& choice : {layout::consentPersonalised, layout::consentNonPersonalised}) {
      const engine::Rect rect = rectOf(choice);
      fills.push_back(form.mostInside(rect));
      EXPECT_GE(contrastRatio(form.mostInside(rect), form.mostAround(rect, 3, 6)), 3.0) << language << ": a choice's fill";
      EXPECT_GE(form.inkContrast(rect), 4.5) << language << ": a choice's words";
      EXPECT_GE(choice.h, 72) << "a choice is 48 dp tall";
    }
    EXPECT_EQ(engine::toHex(fills[0]), engine::toHex(fills[1])) << "the two choices look alike";

    host::OverlayState note;
    note.shareNote = host::ShareNote::Copied;
    note.language = language;
    canvas.draw(app.scene(), note);
    EXPECT_GE(Drawn(canvas).inkContrast(rectOf(layout::shareNote)), 4.5) << language << ": the share note";
  }
  for (const int kind : {3, 128}) {
    host::OverlayState advertisement;
    advertisement.advertisement = kind;
    advertisement.rewardSecondsLeft = 2;
    canvas.draw(app.scene(), advertisement);
    const Drawn drawn(canvas);
    const engine::Rect close = rectOf(layout::closeButton);
    const engine::Rect disc{close.x + close.width / 4, close.y + 2, close.width / 2, 4};
    EXPECT_GE(contrastRatio(drawn.mostInside(disc), drawn.mostAround(close, 3, 6)), 3.0) << "the close control's disc";
    EXPECT_GE(drawn.inkContrast(close), 3.0) << "its cross, a graphic";
    EXPECT_GE(layout::closeButton.h, 72) << "the close control is 48 dp";
    EXPECT_GE(drawn.inkContrast({20, 380, 500, 100}), 4.5) << "the advertisement's words";
  }
  host::OverlayState banner;
  banner.banner = true;
  canvas.draw(app.scene(), banner);
  EXPECT_GE(Drawn(canvas).inkContrast(rectOf(layout::banner)), 4.5) << "the banner's words";
  testing_support::resetSharedState();
}

// The keyboard's focus ring on every control the keyboard reaches in every view: at least 3:1
// against what it is drawn on, and clear of the control, so that it never covers its text.
TEST(ContrastTest, TheFocusRingStandsOutOnWhatItIsDrawnOnAroundEveryControl) {
  render::OffscreenCanvas canvas{std::string(MODCATALOG_TEST_ASSETS)};
  const engine::Color ring = app::definition().focusRing;
  int rings = 0;
  forEveryView(canvas, {"en", "ar"}, [&](const char* language, const auto& view, engine::Scene& scene) {
    const Drawn under(canvas);
    for (const engine::SceneObject* control : engine::focusableControls(scene)) {
      ++rings;
      const engine::Rect rect = control->visibleRect();
      const SDL_Rect box{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width), static_cast<int>(rect.height)};
      const SDL_Rect outer = render::focusRingBounds(box);
      // The ring's middle line, a pixel and a half inside its outer edge.
      const engine::Rect line{static_cast<float>(outer.x + 1), static_cast<float>(outer.y + 1), static_cast<float>(outer.w - 2),
                              static_cast<float>(outer.h - 2)};
      const engine::Color ground = under.mostOnEdge(line);
      EXPECT_GE(contrastRatio(ring, ground), 3.0)
          << language << ", " << view.name << ": the ring around " << control->name() << " on " << engine::toHex(ground);
      EXPECT_TRUE(outer.x <= box.x && outer.y <= box.y && outer.x + outer.w >= box.x + box.w && outer.y + outer.h >= box.y + box.h)
          << control->name();
    }
  });
  EXPECT_GT(rings, 100);
}

}  // namespace
