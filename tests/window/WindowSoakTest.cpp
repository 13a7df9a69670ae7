// A person's random presses, drags and keys in the window, with the scene files, templates, pictures
// and packages broken between F5 presses and mended again: the window keeps running through all of
// it, a broken file costs an error line and nothing else, and once mended the files are read again
// at the next F5 without a word. The run's length is a number of actions; with
// MODCATALOG_WINDOW_SOAK_SECONDS it runs that long on the real clock instead (600 for the long run),
// and MODCATALOG_WINDOW_SOAK_SEED replays one run.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/window/WindowHost.h"
#include "support/AppFixture.h"
#include "support/EnvironmentNumber.h"
#include "support/FileContents.h"
#include "support/ScratchDirectory.h"
#include "window/CopiedScenes.h"
#include "window/QuietDesktop.h"
#include "window/WindowPresses.h"

namespace {

namespace fs = std::filesystem;
using testing_support::contentsOf;
using testing_support::environmentNumber;

// The ways a maker's file goes wrong between two presses of F5.
enum class Breakage { Truncated, Scrambled, Emptied, Removed, Fifo, Folder, Oversized };
constexpr Breakage kBreakages[] = {Breakage::Truncated, Breakage::Scrambled, Breakage::Emptied,  Breakage::Removed,
                                   Breakage::Fifo,      Breakage::Folder,    Breakage::Oversized};

// Works on scratch copies of the scenes and assets, so breaking a file never touches the shipped
// ones. The text of each copied file is kept in memory before the window opens, and mending writes
// it back from there.
class WindowSoakTest : public testing_support::AppTest {
 protected:
  // app_ is built from scenes_, which works because scenes_ is declared first; members are
  // initialised in the order of their declaration, not of this list.
  WindowSoakTest() : app_(scenes_.app()) {
    fs::copy(MODCATALOG_TEST_ASSETS, assets_.path(), fs::copy_options::recursive);
    options_.assetsDir = assets_.path();
    options_.dataDir = data_.path();
    for (const auto& entry : fs::recursive_directory_iterator(scenes_.path())) keep(entry, sceneFiles_);
    for (const auto& entry : fs::recursive_directory_iterator(assets_.path())) keep(entry, assetFiles_);
    host_ = std::make_unique<host::WindowHost>(app_, options_);
    // Added once the window exists, so error lines logged while it was being opened are not in
    // errors_. The text arrives as a view and is copied into a string of its own.
    host_->runtime().log().addSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors_.emplace_back(text);
    });
  }

  // Folders are skipped: just regular files have a text to restore, and so just they can be picked
  // for breaking.
  void keep(const fs::directory_entry& entry, std::vector<fs::path>& kind) {
    if (!entry.is_regular_file()) return;
    originals_[entry.path()] = contentsOf(entry.path());
    kind.push_back(entry.path());
  }

  void key(SDL_Keycode code) { testing_support::pushKey(*host_, code); }
  // Takes scene coordinates, as act() draws them, and turns them into the window coordinates that
  // SDL's mouse events carry. The button mask marks the left button as held, which makes the
  // movement part of a drag.
  void motion(float x, float y) {
    int windowX = 0;
    int windowY = 0;
    SDL_RenderLogicalToWindow(host_->renderer(), x, y, &windowX, &windowY);
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(host_->window());
    event.motion.state = SDL_BUTTON_LMASK;
    event.motion.x = windowX;
    event.motion.y = windowY;
    SDL_PushEvent(&event);
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) host_->frame();
  }

  // One thing a person does: a tap, a drag, the back key, F5 or a moment's wait.
  void act(std::mt19937& random) {
    std::uniform_real_distribution<float> across(0, 540);
    std::uniform_real_distribution<float> down(0, 960);
    // Out of 100: 0-54 taps, 55-74 drags, 75-84 press the back key, 85-91 press F5, and 92-99 do
    // nothing but let the frames below pass.
    const int choice = std::uniform_int_distribution<int>(0, 99)(random);
    const float x = across(random);
    const float y = down(random);
    if (choice < 55) {
      testing_support::pushButtonEvent(*host_, SDL_MOUSEBUTTONDOWN, x, y);
      // A frame between press and release, so that the two are not handled together in one.
      frames(1);
      testing_support::pushButtonEvent(*host_, SDL_MOUSEBUTTONUP, x, y);
    } else if (choice < 75) {
      const float toX = across(random);
      const float toY = down(random);
      testing_support::pushButtonEvent(*host_, SDL_MOUSEBUTTONDOWN, x, y);
      for (int step = 1; step <= 4; ++step) {
        // Four equal steps, the last exactly on the target: from x 100 to 300 the pointer goes
        // through 150, 200, 250 and 300.
        motion(x + (toX - x) * static_cast<float>(step) / 4, y + (toY - y) * static_cast<float>(step) / 4);
        frames(1);
      }
      testing_support::pushButtonEvent(*host_, SDL_MOUSEBUTTONUP, toX, toY);
    } else if (choice < 85) {
      key(SDLK_ESCAPE);
    } else if (choice < 92) {
      key(SDLK_F5);
    }
    frames(std::uniform_int_distribution<int>(1, 3)(random));
  }

  // Breaks one of the files in one of the ways above; returns what it did, for the report.
  std::string breakOne(const std::vector<fs::path>& files, std::mt19937& random) {
    // The list must not be empty, since size() - 1 would wrap round. Each path in it must also
    // have been through keep(), or at() below throws.
    const fs::path& path = files[std::uniform_int_distribution<std::size_t>(0, files.size() - 1)(random)];
    const std::string& text = originals_.at(path);
    const Breakage breakage = kBreakages[std::uniform_int_distribution<std::size_t>(0, std::size(kBreakages) - 1)(random)];
    std::error_code ignored;
    // The path is cleared first whatever the breakage, so each case starts from nothing: Removed
    // has no more to do, and mkfifo and create_directory find the name free.
    fs::remove_all(path, ignored);
    switch (breakage) {
      case Breakage::Truncated: std::ofstream(path, std::ios::binary) << text.substr(0, text.size() / 2); break;
      case Breakage::Scrambled: {
        std::string scrambled = text;
        // Up to 16 bytes change, as a position can come up twice or a byte be replaced by itself;
        // the length stays. An empty text is left alone, having no position to pick.
        for (int i = 0; i < 16 && !scrambled.empty(); ++i) {
          scrambled[std::uniform_int_distribution<std::size_t>(0, scrambled.size() - 1)(random)] =
              static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
        }
        std::ofstream(path, std::ios::binary) << scrambled;
        break;
      }
      case Breakage::Emptied: std::ofstream(path, std::ios::binary).flush(); break;
      case Breakage::Removed: break;
      // Opening a pipe to read normally waits for a writer, and none comes here, so a loader that
      // opened it like a plain file would hang the window.
      case Breakage::Fifo: ::mkfifo(path.c_str(), 0600); break;
      case Breakage::Folder: fs::create_directory(path); break;
      // The whole text followed by 5 MiB of spaces (5 << 20 = 5,242,880 bytes), so what differs is
      // the size and not the beginning.
      case Breakage::Oversized: std::ofstream(path, std::ios::binary) << text << std::string(5 << 20, ' '); break;
    }
    broken_.push_back(path);
    return path.string() + " (breakage " + std::to_string(static_cast<int>(breakage)) + ")";
  }

  void mendAll() {
    for (const fs::path& path : broken_) {
      std::error_code ignored;
      // Needed before writing: a folder cannot be opened as a file, and opening a pipe to write
      // would wait for a reader.
      fs::remove_all(path, ignored);
      std::ofstream(path, std::ios::binary) << originals_.at(path);
    }
    broken_.clear();
  }

  testing_support::CopiedScenes scenes_;
  testing_support::ScratchDirectory assets_;
  testing_support::ScratchDirectory data_;
  // Declared before host_, so it is in place before the window opens and goes after the window has
  // closed.
  const testing_support::QuietDesktop desktop_;
  host::AppDefinition app_;
  host::Options options_;
  // The intact text of each copied file by its path; breakOne() derives the damage from it and
  // mendAll() restores it.
  std::map<fs::path, std::string> originals_;
  std::vector<fs::path> sceneFiles_;
  std::vector<fs::path> assetFiles_;
  std::vector<fs::path> broken_;
  std::unique_ptr<host::WindowHost> host_;
  std::vector<std::string> errors_;
};

TEST_F(WindowSoakTest, F5ReadsThePicturesAgainSoThatAChangedOneShows) {
  frames(2);
  const std::size_t before = errors_.size();
  const fs::path emblem = fs::path(assets_.path()) / "splash" / "emblem.png";
  // Written directly, not through breakOne(), so that the damage is the same each time: the first
  // 100 bytes of the picture.
  std::ofstream(emblem, std::ios::binary | std::ios::trunc) << originals_.at(emblem).substr(0, 100);
  frames(2);
  EXPECT_EQ(errors_.size(), before) << "without F5 the picture read at the start is drawn on";
  key(SDLK_F5);
  frames(3);
  ASSERT_GT(errors_.size(), before) << "F5 read the picture again";
  EXPECT_NE(errors_.back().find("emblem.png"), std::string::npos) << errors_.back();
}

TEST_F(WindowSoakTest, RandomInputWithBrokenAndMendedFilesBetweenF5PressesKeepsTheWindowRunning) {
  const auto seed = static_cast<std::uint32_t>(environmentNumber("MODCATALOG_WINDOW_SOAK_SEED", 1));
  const long seconds = environmentNumber("MODCATALOG_WINDOW_SOAK_SECONDS", 0);
  // -1 means that the clock decides; with no seconds given the run is 400 actions long.
  const long actions = seconds > 0 ? -1 : 400;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  std::mt19937 random(seed);
  SCOPED_TRACE("MODCATALOG_WINDOW_SOAK_SEED=" + std::to_string(seed));

  int mended = 0;
  long done = 0;
  for (; actions < 0 ? std::chrono::steady_clock::now() < end : done < actions; ++done) {
    // Rounds of 40 actions: a file breaks before action 20 and is mended after action 39. Actions
    // 20, 100 and 180 break a scene file, 60, 140 and 220 an asset, so 400 actions give five of
    // each.
    if (done % 40 == 20) {
      // Scene files and assets by turns, so that both are broken in every run.
      const std::string what = breakOne(done % 80 == 20 ? sceneFiles_ : assetFiles_, random);
      SCOPED_TRACE("broken: " + what);
      key(SDLK_F5);
      frames(2);
    }
    act(random);
    if (done % 40 == 39) {
      mendAll();
      // Refusals from while the file was broken are expected; just the lines logged from here on
      // count against the mended files.
      const std::size_t before = errors_.size();
      key(SDLK_F5);
      frames(2);
      ASSERT_NE(host_->runtime().currentScene(), nullptr);
      for (std::size_t i = before; i < errors_.size(); ++i) {
        EXPECT_EQ(errors_[i].find("The scenes were not reloaded"), std::string::npos)
            << "the mended files were refused: " << errors_[i];
      }
      ++mended;
    }
    ASSERT_NE(host_->runtime().currentScene(), nullptr) << "after action " << done;
  }
  // Counted over the whole run, because a single breakage need not lead to a refusal, but a run
  // without one would have proved nothing about reloading.
  const auto refused = std::count_if(errors_.begin(), errors_.end(), [](const std::string& line) {
    return line.find("The scenes were not reloaded") != std::string::npos;
  });
  EXPECT_GT(refused, 0) << "no broken scene file was refused, so the run did not test the reload";
  std::cout << done << " actions, " << mended << " rounds of mending, " << errors_.size() << " error lines, " << refused
            << " reloads refused\n";
}

}  // namespace
