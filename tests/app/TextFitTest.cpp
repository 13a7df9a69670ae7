// Every label of every scene holds every text it can show, in every language the app ships: its
// lines fit its height, no unbreakable word is wider than it, and its box leaves the pictures beside
// it uncovered. The texts come from the scene (fixed texts, captions) and from the scripts that set
// a label's text (the mods' paragraphs and names as the configuration record holds them).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "captions/Captions.h"
#include "captions/LocalizedLabel.h"
#include "captions/VideoPagePrompt.h"
#include "app/Scenes.h"
#include "catalog/Language.h"
#include "catalog/ModConfig.h"
#include "catalog/ModTexts.h"
#include "catalog/NoticeTexts.h"
#include "install/InstallLabel.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Script.h"
#include "platform/engine/ScriptType.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/TextLayout.h"
#include "support/AppFixture.h"
#include "support/MainScene.h"

namespace {

using catalog::Language;

constexpr Language kLanguages[] = {Language::English, Language::Russian, Language::Spanish, Language::Portuguese,
                                   Language::Arabic};

const char* codeOf(Language language) {
  switch (language) {
    case Language::English: return "en";
    case Language::Russian: return "ru";
    case Language::Spanish: return "es";
    case Language::Portuguese: return "pt";
    case Language::Arabic: return "ar";
  }
  return "?";
}

std::vector<std::string> paragraphs(int paragraph, Language language) {
  std::vector<std::string> texts;
  for (int mod = 1; mod <= 3; ++mod) texts.emplace_back(*catalog::aboutParagraph(mod, paragraph, language));
  return texts;
}

// The scripts' fields that put a text on a label, with every text each can put there.
struct TextSource {
  const char* script;
  const char* field;
  std::function<std::vector<std::string>(Language)> texts;
};

const std::vector<TextSource>& textSources() {
  static const std::vector<TextSource> sources{
      {"SetAbout1", "AboutMode", [](Language l) { return paragraphs(1, l); }},
      {"SetAbout2", "AboutMode", [](Language l) { return paragraphs(2, l); }},
      {"SetSelectModName", "Name1", [](Language) { return std::vector<std::string>{std::string(ModConfig::ModName1EN)}; }},
      {"SetSelectModName", "Name2", [](Language) { return std::vector<std::string>{std::string(ModConfig::ModName2EN)}; }},
      {"SetSelectModName", "Name3", [](Language) { return std::vector<std::string>{std::string(ModConfig::ModName3EN)}; }},
      {"AdsDemo", "btnText", [](Language l) { return std::vector<std::string>{"INSTALL", std::string(install::installLabel.in(l))}; }},
      {"InstallPage", "btnText", [](Language l) { return std::vector<std::string>{"INSTALL", std::string(install::installLabel.in(l))}; }},
      {"AdsDemo", "toast", [](Language l) { return std::vector<std::string>{std::string(catalog::savedToGallery.in(l))}; }},
      {"SaveSkin", "toast", [](Language l) { return std::vector<std::string>{std::string(catalog::savedToGallery.in(l))}; }},
      {"InstallPage", "loadingText", [](Language) { return std::vector<std::string>{"100%"}; }},
  };
  return sources;
}

void forEachObject(engine::SceneObject& object, const std::function<void(engine::SceneObject&)>& visit) {
  visit(object);
  for (const auto& child : object.children()) forEachObject(*child, visit);
}

// What a label can show in a language: its scene's text, its caption, and what scripts put on it.
using TextsOf = std::function<std::vector<std::string>(engine::Scene&, engine::SceneObject&, Language)>;

std::vector<std::string> shippedTexts(engine::Scene& scene, engine::SceneObject& object, Language language) {
  std::vector<std::string> texts{object.label()->text()};
  for (const auto& script : object.scripts()) {
    if (const auto* localized = dynamic_cast<const LocalizedLabel*>(script.get())) {
      if (const catalog::LocalizedText* caption = captions::named(localized->caption)) texts.emplace_back(caption->in(language));
    }
    if (const auto* prompt = dynamic_cast<const VideoPagePrompt*>(script.get())) {
      if (const catalog::LocalizedText* caption = captions::named(prompt->caption)) texts.emplace_back(caption->in(language));
      texts.emplace_back(captions::noVideoYet.in(language));
    }
  }
  forEachObject(scene.root(), [&](engine::SceneObject& holder) {
    for (const auto& script : holder.scripts()) {
      for (const TextSource& source : textSources()) {
        if (script->type().name() != source.script) continue;
        const engine::ReferenceEntry* field = script->type().reference(source.field);
        if (field == nullptr || field->objectOf(*script) != &object) continue;
        for (auto& text : source.texts(language)) texts.push_back(std::move(text));
      }
    }
  });
  return texts;
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The faults of one text on one label, each "where object (language) "text": why".
std::vector<std::string> textFaults(render::FontLibrary& fonts, const std::string& where, const engine::SceneObject& object,
                                    Language language, const std::string& text) {
  std::vector<std::string> faults;
  const engine::TextLabel& label = *object.label();
  const engine::Rect box = object.canvasRect();
  const int width = static_cast<int>(box.width);
  const int height = static_cast<int>(box.height);
  const render::TextBlock block = render::layOutText(fonts, text, {label.fontSize(), label.bold(), label.alignment()}, width);
  const int needed = block.lineHeight * static_cast<int>(block.lines.size());
  const std::string fault = where + object.name() + " (" + codeOf(language) + ") \"" + text + "\": ";
  if (needed > height) {
    faults.push_back(fault + std::to_string(block.lines.size()) + " lines need " + std::to_string(needed) + " px, the box is " +
                     std::to_string(height));
  }
  if (block.width > width) faults.push_back(fault + "a word needs " + std::to_string(block.width) + " px, the box is " + std::to_string(width));
  return faults;
}

// One line per fault: the scene, the object, the language and the text.
std::vector<std::string> misfits(render::FontLibrary& fonts, int sceneNumber, engine::Scene& scene, const TextsOf& textsOf) {
  std::vector<std::string> faults;
  const std::string where = "scene " + std::to_string(sceneNumber) + ": ";
  forEachObject(scene.root(), [&](engine::SceneObject& object) {
    if (object.label() == nullptr) return;
    const engine::Rect box = object.canvasRect();
    for (Language language : kLanguages) {
      for (const std::string& text : textsOf(scene, object, language)) {
        if (text.empty()) continue;
        for (auto& fault : textFaults(fonts, where, object, language, text)) faults.push_back(std::move(fault));
      }
    }
    if (object.parent() == nullptr) return;
    for (const auto& sibling : object.parent()->children()) {
      if (sibling->picture() != nullptr && overlaps(box, sibling->canvasRect())) {
        faults.push_back(where + object.name() + " covers the picture " + sibling->name());
      }
    }
  });
  return faults;
}

class TextFitTest : public testing_support::AppTest {
 protected:
  TextFitTest() { render::initialiseSdl(false); }

  std::vector<std::string> misfitsOfEveryScene(const TextsOf& textsOf) {
    std::vector<std::string> faults;
    for (const auto& [number, layout] : app::definition().scenes) {
      testing_support::RunningApp app;
      host::addScenes(app.runtime(), app::definition());
      EXPECT_FALSE(app.runtime().loadSceneNow(number).has_value()) << "scene " << number;
      for (auto& fault : misfits(fonts, number, app.scene(), textsOf)) faults.push_back(std::move(fault));
    }
    return faults;
  }

  render::FontLibrary fonts;
};

TEST_F(TextFitTest, EveryLabelHoldsEveryTextItShowsInEveryLanguage) {
  for (const std::string& fault : misfitsOfEveryScene(shippedTexts)) ADD_FAILURE() << fault;
}

// Body text is 21 pixels, 14 density-independent pixels at the canvas's 1.5 pixels a dp, the least a
// phone reads comfortably; no label of any scene is smaller.
TEST_F(TextFitTest, NoLabelIsSmallerThanBodyText) {
  constexpr int kBodyTextPixels = 21;
  for (const auto& [number, layout] : app::definition().scenes) {
    testing_support::RunningApp app;
    host::addScenes(app.runtime(), app::definition());
    ASSERT_FALSE(app.runtime().loadSceneNow(number).has_value()) << "scene " << number;
    forEachObject(app.scene().root(), [&, number = number](engine::SceneObject& object) {
      if (object.label() == nullptr) return;
      EXPECT_GE(object.label()->fontSize(), kBodyTextPixels) << "scene " << number << ": " << object.name();
    });
  }
}

// The check sees a paragraph one line longer than its box: the Russian first paragraph of mod 1
// filled with words to the last line its box holds passes, and one word more, on a line of its
// own, is named.
TEST_F(TextFitTest, ARussianParagraphOneLineLongerThanItsBoxIsNamed) {
  testing_support::RunningApp app;
  host::addScenes(app.runtime(), app::definition());
  ASSERT_FALSE(app.runtime().loadSceneNow(2).has_value());
  engine::SceneObject& box = app.object("aboutFirst");
  const engine::TextLabel& label = *box.label();
  const render::TextStyle style{label.fontSize(), label.bold(), label.alignment()};
  const int width = static_cast<int>(box.canvasRect().width);
  const auto linesOf = [&](const std::string& text) { return render::layOutText(fonts, text, style, width).lines.size(); };
  const std::size_t capacity =
      static_cast<std::size_t>(box.canvasRect().height) / static_cast<std::size_t>(render::layOutText(fonts, "А", style, width).lineHeight);
  std::string fitting(*catalog::aboutParagraph(1, 1, Language::Russian));
  ASSERT_LE(linesOf(fitting), capacity);
  while (linesOf(fitting + " блок") <= capacity) fitting += " блок";
  std::string longer = fitting;
  while (linesOf(longer) <= capacity) longer += " блок";

  const auto only = [&box](const std::string& russian) {
    return TextsOf([&box, russian](engine::Scene&, engine::SceneObject& object, Language language) {
      if (&object != &box || language != Language::Russian) return std::vector<std::string>{};
      return std::vector<std::string>{russian};
    });
  };
  EXPECT_TRUE(misfits(fonts, 2, app.scene(), only(fitting)).empty());
  const std::vector<std::string> faults = misfits(fonts, 2, app.scene(), only(longer));
  ASSERT_EQ(faults.size(), 1U);
  EXPECT_EQ(faults[0].rfind("scene 2: aboutFirst (ru) \"" + longer + "\": " + std::to_string(capacity + 1) + " lines", 0), 0U) << faults[0];
}

// A word that no line can hold is named too, though its one line fits the box's height.
TEST_F(TextFitTest, AWordWiderThanItsBoxIsNamed) {
  testing_support::RunningApp app;
  host::addScenes(app.runtime(), app::definition());
  ASSERT_FALSE(app.runtime().loadSceneNow(2).has_value());
  engine::SceneObject& button = app.object("modInstallText");
  const std::string word = "Достопримечательностиипредметымебели";
  const TextsOf only = [&button, &word](engine::Scene&, engine::SceneObject& object, Language language) {
    if (&object != &button || language != Language::Russian) return std::vector<std::string>{};
    return std::vector<std::string>{word};
  };
  const std::vector<std::string> faults = misfits(fonts, 2, app.scene(), only);
  ASSERT_EQ(faults.size(), 1U);
  EXPECT_EQ(faults[0].rfind("scene 2: modInstallText (ru) \"" + word + "\": a word needs ", 0), 0U) << faults[0];
}

// The same check on what a person sees: the roads through the main scene in every language, with
// every visible label's text as the scripts set it, so that a text put on a label by a script the
// table above does not know is checked as well.
class TextFitOnTheRoadTest : public testing_support::MainSceneTest {
 protected:
  TextFitOnTheRoadTest() { render::initialiseSdl(false); }

  void startIn(Language chosen) {
    load();
    app().device().setLanguage(codeOf(chosen));
    app().runFor(15);
  }

  void press(const std::string& name, double seconds) {
    app().object(name).button()->press();
    app().runFor(seconds);
    forEachObject(app().scene().root(), [&](engine::SceneObject& object) {
      if (object.label() == nullptr || object.label()->text().empty() || !object.activeInHierarchy()) return;
      for (auto& fault : textFaults(fonts, "after " + name + ": ", object, language, object.label()->text())) faults.push_back(std::move(fault));
    });
  }

  render::FontLibrary fonts;
  Language language{Language::English};
  std::vector<std::string> faults;
};

TEST_F(TextFitOnTheRoadTest, EveryVisibleLabelHoldsItsTextOnTheRoadsOfAnInstallAndASkin) {
  for (Language each : kLanguages) {
    for (int mod = 1; mod <= 3; ++mod) {
      language = each;
      startIn(each);
      press("homeMods", 1);
      press("mod" + std::to_string(mod) + "Card", 4);
      ASSERT_TRUE(showing(5));
      press("modInstall", 0.1);
      press("installWatchVideo", 11);
      press("installButton", 0.5);
      ASSERT_TRUE(showing(13));
      press("ratingDismiss", 0.1);
      press("guide1Button", 6);
    }
    startIn(each);
    press("homeSkins", 1);
    press("skin1Card", 4);
    ASSERT_TRUE(showing(7));
    press("skin1SaveNow", 0.5);
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
