// Draws a scene as a person sees it, the same in both hosts: the active objects in tree order (an
// image's tint and fill or its animation at the given time, a picture from the assets, a label's
// wrapped and shaped text, a pressed button darker), then the simulated services' overlays, onto
// any SDL renderer on a 540 x 960 canvas. Label texts are drawn into textures once and kept until
// their text, colour or size changes, or until the text cache's bound lets them go.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/host/OverlayState.h"
#include "platform/render/CloseCross.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameAhead.h"
#include "platform/render/Overlays.h"
#include "platform/render/PicturePath.h"
#include "platform/render/RoundedShapes.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextLayout.h"

namespace render {

// The whole target cleared in the scene's background colour: what a window shows at once, while the
// fonts and pictures of its first whole frame are still being read. A clear costs what an empty
// frame does; a first filled rectangle would wait for the GL driver to compile its pipeline.
void drawBackdrop(SDL_Renderer* target, const engine::Scene& scene);

// What the scene's first frame would draw slowly, listed for a worker (FrameAhead.h): its visible
// labels' texts and its visible pictures, in the keys the renderer keeps them by.
FrameAhead listFrameAhead(const engine::Scene& scene, const std::string& assetsDir);

class Renderer {
 public:
  Renderer(SDL_Renderer* target, std::string assetsDir, FontLibrary& fonts);

  // `seconds` is the time on the app's clock, from which the animated images are drawn.
  void draw(const engine::Scene& scene, const host::OverlayState& overlays, double seconds = 0,
            const engine::SceneObject* pressed = nullptr);
  const TextCache& texts() const { return texts_; }
  // Whether the last frame drawn had a text to show and no font to show it with.
  bool drewTextWithoutFont() const { return drewTextWithoutFont_; }
  // Takes what a worker drew and decoded ahead for the scene's next frame into the caches.
  void keepAhead(const engine::Scene& scene, FrameAhead frame);
  // Draws ahead, into the caches and not on the target, what the scene's objects shown or hidden
  // would draw: their texts as they stand and their pictures at the sizes they are drawn at, so that
  // a panel's first showing costs what a second does. Works for about `budget` at a time and goes
  // on where it stopped at the next call; true once everything is drawn ahead. `textsAhead`, texts
  // that scripts may still put on the labels that have none yet, are laid out in those labels'
  // styles and let go, which reads their letters into the fonts' own caches.
  bool warmUp(const engine::Scene& scene, std::chrono::microseconds budget,
              const std::vector<std::string>& textsAhead = {});
  // Lets go of every picture read so far, so that the next frame reads the files again: a maker
  // who changed one sees it at the next reload of the scenes.
  void forgetPictures();

 private:
  // imageCleared: its image is the colour the canvas was cleared in, not drawn again.
  void drawObject(const engine::SceneObject& object, const engine::SceneObject* pressed, double seconds,
                  bool imageCleared);
  // A picture's texture, and for pixel art (a skin's figure included) its one pixel a cell.
  struct LoadedPicture {
    TextureHandle texture;
    SurfaceHandle art;
  };

  // A picture ready to copy: its texture (null when it cannot be read) and where it goes.
  struct PreparedPicture {
    SDL_Texture* texture{nullptr};
    SDL_FRect at{};
  };
  PreparedPicture preparePicture(const engine::Picture& picture, const SDL_Rect& rect);
  void drawPicture(const engine::Picture& picture, const SDL_Rect& rect);
  LoadedPicture loadPicture(const std::string& assetPath, const PictureFileName& name, engine::PictureStyle style);
  LoadedPicture uploadPicture(const std::string& shown, DecodedPicture decoded, engine::PictureStyle style);
  // Whether a copy of a picture `width` x `height` fits in what the scaled copies may take; counts it.
  bool roomToScale(int width, int height);
  // The file a picture's path names, found once a spelling.
  const PictureFileName& fileOf(const std::string& assetPath);
  // The pixel art grown to the size it is drawn at, made at its first draw at that size.
  SDL_Texture* pixelArtAt(const std::string& key, SDL_Surface* art, const SDL_FRect& at);
  // The picture's texture scaled to the size it is drawn at, made at its first draw at that size.
  SDL_Texture* atDrawnSize(const std::string& assetPath, SDL_Texture* texture, const SDL_Rect& target);
  const DrawnText& labelTexture(const engine::TextLabel& label, const SDL_Rect& rect, engine::LayoutDirection direction);
  void drawLabel(const engine::TextLabel& label, const SDL_Rect& rect, engine::LayoutDirection direction);
  void fillRounded(const SDL_Rect& rect, int radius, engine::Color color, int clipWidth);
  void drawText(const std::string& text, const SDL_Rect& rect, const TextStyle& style, engine::Color color);
  // The text as drawn in a box `width` wide and `height` high, from the cache or drawn now.
  const DrawnText& textTexture(const std::string& slot, const std::string& text, const TextStyle& style,
                               engine::Color color, int width, int height);
  void drawOverlays(const host::OverlayState& overlays);
  void drawCloseButton();

  SDL_Renderer* target_;
  std::string assetsDir_;
  FontLibrary& fonts_;
  RoundedShapes shapes_;
  CloseCross cross_;
  std::map<std::string, LoadedPicture> pictures_;
  std::map<std::string, TextureHandle> scaledPictures_;
  std::map<std::string, PictureFileName> pictureFiles_;
  // What the kept pictures take decoded (PictureFile.h's bound), and what their copies at the sizes
  // they are drawn at take: past kScaledPictureBytes a picture is scaled as it is drawn instead.
  bool drewTextWithoutFont_{false};
  bool saidNoFont_{false};
  std::size_t keptPictureBytes_{0};
  std::size_t scaledPictureBytes_{0};
  TextCache texts_;
  // The label textures and what is left to draw ahead belong to one scene, told apart by its
  // serial number: another scene starts both afresh.
  void followScene(const engine::Scene& scene);
  std::uint64_t lastSceneSerial_{0};
  // Drawing ahead lists the scene's objects once, then works through the list, the last object first.
  enum class DrawingAhead { NotListed, Listed, Done };
  DrawingAhead drawingAhead_{DrawingAhead::NotListed};
  std::vector<const engine::SceneObject*> warming_;
  struct LettersAhead {
    std::string text;
    TextStyle style;
    int width{0};
  };
  std::vector<LettersAhead> lettersAhead_;
};

}  // namespace render
