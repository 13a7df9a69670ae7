// A share on the desktop puts its text on SDL's clipboard, here under the dummy video driver, and
// its note says what happened: copied, or, when the clipboard refuses (SDL's video is not running),
// that it could not be copied, with SDL's reason as an error line; either note goes after 3 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/OffscreenCanvas.h"
#include "platform/window/ClipboardShare.h"

namespace {

class ClipboardShareTest : public ::testing::Test {
 protected:
  ClipboardShareTest() {
    log.addSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
  }
  engine::DebugLog log;
  host::ClipboardShare clipboard{log};
  std::vector<std::string> errors;
};

TEST_F(ClipboardShareTest, ARefusedCopySaysSoAndAnAcceptedOneIsOnTheClipboard) {
  // Without SDL's video there is no clipboard to put the text on.
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  clipboard.share("https://example.org/mod", 1000);
  EXPECT_EQ(clipboard.noteAt(1000), host::ShareNote::NotCopied);
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(errors[0].rfind("The shared text could not be put on the clipboard: ", 0), 0U) << errors[0];

  render::initialiseSdl(false);
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  clipboard.share("https://example.org/other", 5000);
  EXPECT_EQ(clipboard.noteAt(5000), host::ShareNote::Copied);
  EXPECT_EQ(errors.size(), 1U);
  char* held = SDL_GetClipboardText();
  EXPECT_STREQ(held, "https://example.org/other");
  SDL_free(held);
}

TEST_F(ClipboardShareTest, TheNoteGoesAfterThreeSeconds) {
  EXPECT_EQ(clipboard.noteAt(0), host::ShareNote::None) << "nothing shared yet";
  render::initialiseSdl(false);
  clipboard.share("text", 10'000);
  EXPECT_EQ(clipboard.noteAt(12'999), host::ShareNote::Copied);
  EXPECT_EQ(clipboard.noteAt(13'000), host::ShareNote::Copied);
  EXPECT_EQ(clipboard.noteAt(13'001), host::ShareNote::None);
}

}  // namespace
