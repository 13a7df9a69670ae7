#include "platform/render/Renderer.h"

#include "platform/engine/LayoutDirection.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "platform/engine/LayoutDirection.h"
#include "platform/engine/Runtime.h"
#include "platform/render/FocusRing.h"
#include "platform/render/LoadingDots.h"
#include "platform/render/PicturePath.h"
#include "platform/render/PixelArt.h"

namespace render {
namespace {

SDL_Rect pixels(const engine::Rect& rect) {
  return {static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)),
          static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
}

engine::Color darker(engine::Color color) {
  const auto scale = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 3 / 4); };
  return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

// Every visible object in tree order; the last one under a point is drawn on top.
template <class Object, class Visit>
void visitVisible(Object& object, Visit& visit) {
  if (!object.activeSelf()) return;
  visit(object);
  for (const auto& child : object.children()) visitVisible(*child, visit);
}

// The area the clipping objects above the object leave it, if any clips it.
std::optional<SDL_Rect> clipOf(const engine::SceneObject& object) {
  std::optional<engine::Rect> area;
  for (const engine::SceneObject* node = object.parent(); node != nullptr; node = node->parent()) {
    if (node->clipping() != engine::Clipping::Children) continue;
    area = area ? engine::intersection(*area, node->canvasRect()) : node->canvasRect();
  }
  if (!area) return std::nullopt;
  return pixels(*area);
}

// Fitted inside the rectangle and centred, keeping the picture's shape.
SDL_Rect fitPicture(SDL_Texture* texture, const SDL_Rect& rect) {
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const double scale = std::min(static_cast<double>(rect.w) / width, static_cast<double>(rect.h) / height);
  const int drawnWidth = static_cast<int>(width * scale);
  const int drawnHeight = static_cast<int>(height * scale);
  return {rect.x + (rect.w - drawnWidth) / 2, rect.y + (rect.h - drawnHeight) / 2, drawnWidth, drawnHeight};
}

// Whether the object's own image fills the whole canvas, opaque and square.
bool coversTheCanvas(const engine::SceneObject& object) {
  const engine::Image* image = object.activeSelf() ? object.image() : nullptr;
  if (image == nullptr || image->color().a != 255 || image->cornerRadius() != 0 ||
      image->animation() != engine::Animation::None)
    return false;
  if (image->fillMode() == engine::FillMode::HorizontalFromStart && image->fillAmount() < 1) return false;
  const SDL_Rect rect = pixels(object.canvasRect());
  return rect.x <= 0 && rect.y <= 0 && rect.x + rect.w >= engine::kCanvasPixelWidth &&
         rect.y + rect.h >= engine::kCanvasPixelHeight;
}

// The object whose colour fills the whole canvas before anything else is drawn, as a scene's root
// panel usually does: the canvas is cleared in that colour instead, the same pixels without a
// filled rectangle, which a GL driver that compiles its pipelines at their first use (llvmpipe)
// would compile at the window's first frame.
const engine::SceneObject* clearingPanel(const engine::Scene& scene) {
  return coversTheCanvas(scene.root()) ? &scene.root() : nullptr;
}

// The colour of what fills the canvas: the root's, or else that of the last panel in view that
// covers it all. A window of another shape than the canvas shows it on either side of the canvas,
// so that the scene reaches the window's edges rather than stopping at black bars.
engine::Color backgroundOf(const engine::Scene& scene) {
  if (const engine::SceneObject* root = clearingPanel(scene)) return root->image()->color();
  const auto& panels = scene.root().children();
  for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel) {
    if (coversTheCanvas(**panel)) return (*panel)->image()->color();
  }
  return {0, 0, 0, 255};
}

// What a drawn text is drawn from; a kept drawing serves only the same key.
std::string textKey(const std::string& text, const TextStyle& style, engine::Color color, int width, int height) {
  return text + '\x1f' + engine::toHex(color) + '\x1f' + std::to_string(style.pixelSize) + (style.bold ? "b" : "r") +
         std::to_string(static_cast<int>(style.alignment)) + std::to_string(static_cast<int>(style.direction)) + '\x1f' +
         std::to_string(width) + 'x' + std::to_string(height);
}

std::string labelSlot(const engine::TextLabel& label) {
  char identity[32];
  std::snprintf(identity, sizeof identity, "label %p", static_cast<const void*>(&label));
  return identity;
}

TextStyle labelStyle(const engine::TextLabel& label, engine::LayoutDirection direction) {
  return {label.fontSize(), label.bold(), label.alignment(), direction};
}

// Apart by style, because one file may be shown both as it is and as pixel art or a figure; by the
// file, so that its many spellings are one picture, and by the spelling only when there is no file.
std::string pictureKey(const engine::Picture& picture, const PictureFileName& name) {
  return std::to_string(static_cast<int>(picture.style())) + (name.file.empty() ? '?' + picture.assetPath() : name.file);
}

// What the error lines call a picture: as the scene names it, in the assets folder.
std::string shownPicture(const std::string& assetsDir, const std::string& assetPath) { return assetsDir + "/" + assetPath; }

// What the pictures' copies at the sizes they are drawn at may take: sixteen canvases. A scene that
// draws pictures at more sizes than that has the rest scaled as they are drawn, the same pixels.
constexpr std::size_t kScaledPictureBytes = std::size_t{16} * 4 * engine::kCanvasPixelWidth * engine::kCanvasPixelHeight;

constexpr const char* kNoFont = "No font was found (fontconfig lists none): the texts cannot be drawn";

// The width of an image's edge line, in canvas pixels.
constexpr int kEdgeWidth = 2;

constexpr engine::Color kOverlayInk{240, 244, 248, 255};
constexpr engine::Color kMissingPicture{58, 70, 86, 255};
constexpr engine::Color kOverlayMuted{160, 172, 186, 255};
constexpr engine::Color kAdBadge{255, 204, 0, 255};
constexpr engine::Color kNoteGround{5, 7, 10, 255};
// Both choices of the consent form look alike, so that neither is pushed: one fill, one ink.
constexpr engine::Color kConsentChoice{36, 86, 184, 255};

}  // namespace

void drawBackdrop(SDL_Renderer* target, const engine::Scene& scene) {
  const engine::Color color = backgroundOf(scene);
  SDL_SetRenderDrawColor(target, color.r, color.g, color.b, 255);
  SDL_RenderClear(target);
}

Renderer::Renderer(SDL_Renderer* target, std::string assetsDir, FontLibrary& fonts)
    : target_(target), assetsDir_(std::move(assetsDir)), fonts_(fonts), shapes_(target), cross_(target) {
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
}

void Renderer::followScene(const engine::Scene& scene) {
  if (scene.serial() == lastSceneSerial_) return;
  texts_.clear();
  lastSceneSerial_ = scene.serial();
  warming_.clear();
  lettersAhead_.clear();
  drawingAhead_ = DrawingAhead::NotListed;
}

void Renderer::draw(const engine::Scene& scene, const host::OverlayState& overlays, double seconds,
                    const engine::SceneObject* pressed) {
  followScene(scene);
  for (const std::string& fault : fonts_.takeFaults()) engine::logError(fault);
  drewTextWithoutFont_ = false;
  const engine::SceneObject* cleared = clearingPanel(scene);
  const engine::Color background = cleared != nullptr ? cleared->image()->color() : backgroundOf(scene);
  SDL_SetRenderDrawColor(target_, background.r, background.g, background.b, 255);
  SDL_RenderClear(target_);
  // A clipping object's area bounds what its children draw.
  std::optional<SDL_Rect> clip;
  auto visit = [&](const engine::SceneObject& object) {
    const std::optional<SDL_Rect> wanted = clipOf(object);
    if (wanted.has_value() != clip.has_value() || (wanted && !SDL_RectEquals(&*wanted, &*clip))) {
      SDL_RenderSetClipRect(target_, wanted ? &*wanted : nullptr);
      clip = wanted;
    }
    if (!wanted || !SDL_RectEmpty(&*wanted)) drawObject(object, pressed, seconds, &object == cleared && &object != pressed);
  };
  visitVisible(scene.root(), visit);
  if (clip) SDL_RenderSetClipRect(target_, nullptr);
  if (const auto& ring = overlays.focusRing) {
    drawFocusRing(target_, pixels({ring->x, ring->y, ring->width, ring->height}), overlays.focusRingColor);
  }
  drawOverlays(overlays);
}

void Renderer::drawObject(const engine::SceneObject& object, const engine::SceneObject* pressed, double seconds,
                          bool imageCleared) {
  const SDL_Rect rect = pixels(object.canvasRect());
  const bool rightToLeft = object.layoutDirection() == engine::LayoutDirection::RightToLeft;
  const engine::Image* image = imageCleared ? nullptr : object.image();
  if (image != nullptr && image->animation() == engine::Animation::LoadingDots) {
    drawLoadingDots(shapes_, rect, image->color(), seconds, rightToLeft);
  } else if (image != nullptr) {
    const engine::Color color = &object == pressed ? darker(image->color()) : image->color();
    const int filled = image->fillMode() == engine::FillMode::HorizontalFromStart
                           ? static_cast<int>(std::lround(static_cast<float>(rect.w) * image->fillAmount()))
                           : rect.w;
    const FillSide side = rightToLeft ? FillSide::Right : FillSide::Left;
    const int radius = static_cast<int>(image->cornerRadius());
    if (const auto& edge = image->edgeColor(); edge && filled == rect.w && rect.w > 2 * kEdgeWidth && rect.h > 2 * kEdgeWidth) {
      // The edge is the whole shape in its colour, the fill the same shape inside it.
      shapes_.fill(rect, radius, *edge, rect.w, side);
      const SDL_Rect inner{rect.x + kEdgeWidth, rect.y + kEdgeWidth, rect.w - 2 * kEdgeWidth, rect.h - 2 * kEdgeWidth};
      shapes_.fill(inner, std::max(0, radius - kEdgeWidth), color, inner.w, side);
    } else if (filled > 0) {
      shapes_.fill(rect, radius, color, filled, side);
    }
  }
  if (const engine::Picture* picture = object.picture()) drawPicture(*picture, rect);
  if (const engine::TextLabel* label = object.label()) drawLabel(*label, rect, object.layoutDirection());
}

bool Renderer::warmUp(const engine::Scene& scene, std::chrono::microseconds budget,
                      const std::vector<std::string>& textsAhead) {
  followScene(scene);
  if (drawingAhead_ == DrawingAhead::Done) return true;
  if (drawingAhead_ == DrawingAhead::NotListed) {
    drawingAhead_ = DrawingAhead::Listed;
    warming_.clear();
    lettersAhead_.clear();
    // A label without a text yet is one that a script fills as its panel is shown: the texts the app
    // names ahead are laid out in its style, so that their letters are read by then.
    std::set<std::tuple<int, bool, int, int>> emptyLabelStyles;
    const auto collect = [&](const engine::SceneObject& object, const auto& self) -> void {
      if (object.label() != nullptr || object.picture() != nullptr) warming_.push_back(&object);
      const engine::TextLabel* label = object.label();
      const SDL_Rect rect = pixels(object.canvasRect());
      if (label != nullptr && label->text().empty() && rect.w > 0) {
        emptyLabelStyles.emplace(label->fontSize(), label->bold(), static_cast<int>(object.layoutDirection()), rect.w);
      }
      for (const auto& child : object.children()) self(*child, self);
    };
    collect(scene.root(), collect);
    std::reverse(warming_.begin(), warming_.end());
    for (const auto& [size, bold, direction, width] : emptyLabelStyles) {
      for (const std::string& text : textsAhead) {
        const TextStyle style{size, bold, engine::TextAlignment::Centre, static_cast<engine::LayoutDirection>(direction)};
        lettersAhead_.push_back({text, style, width});
      }
    }
  }
  // One piece at least, so that any budget gets there in the end.
  const auto end = std::chrono::steady_clock::now() + budget;
  const auto left = [this] { return !warming_.empty() || !lettersAhead_.empty(); };
  for (bool first = true; left() && (first || std::chrono::steady_clock::now() < end); first = false) {
    if (warming_.empty()) {
      const LettersAhead ahead = std::move(lettersAhead_.back());
      lettersAhead_.pop_back();
      renderText(fonts_, layOutText(fonts_, ahead.text, ahead.style, ahead.width), ahead.style, {}, ahead.width, 0);
      continue;
    }
    const engine::SceneObject& object = *warming_.back();
    warming_.pop_back();
    const SDL_Rect rect = pixels(object.canvasRect());
    if (rect.w <= 0 || rect.h <= 0) continue;
    if (const engine::Picture* picture = object.picture()) preparePicture(*picture, rect);
    if (const engine::TextLabel* label = object.label(); label != nullptr && !label->text().empty()) {
      labelTexture(*label, rect, object.layoutDirection());
    }
  }
  if (left()) return false;
  drawingAhead_ = DrawingAhead::Done;
  return true;
}

void Renderer::forgetPictures() {
  scaledPictures_.clear();
  pictures_.clear();
  pictureFiles_.clear();
  keptPictureBytes_ = 0;
  scaledPictureBytes_ = 0;
  drawingAhead_ = DrawingAhead::NotListed;
}

void Renderer::fillRounded(const SDL_Rect& rect, int radius, engine::Color color, int clipWidth) {
  shapes_.fill(rect, radius, color, clipWidth, FillSide::Left);
}

Renderer::PreparedPicture Renderer::preparePicture(const engine::Picture& picture, const SDL_Rect& rect) {
  const PictureFileName& name = fileOf(picture.assetPath());
  const std::string key = pictureKey(picture, name);
  auto found = pictures_.find(key);
  if (found == pictures_.end()) found = pictures_.emplace(key, loadPicture(picture.assetPath(), name, picture.style())).first;
  SDL_Texture* texture = found->second.texture.get();
  if (texture == nullptr) return {};
  if (!found->second.art) {
    const SDL_Rect target = fitPicture(texture, rect);
    return {atDrawnSize(key, texture, target), SDL_FRect{static_cast<float>(target.x), static_cast<float>(target.y),
                                                         static_cast<float>(target.w), static_cast<float>(target.h)}};
  }
  SDL_Surface* art = found->second.art.get();
  float scale = 1;
  SDL_RenderGetScale(target_, &scale, nullptr);
  const SDL_FRect at = fitPixelArt(art->w, art->h, rect, scale);
  // On a target of canvas pixels the art is grown on the CPU once per size and copied as it is; a
  // target that scales the canvas samples the one pixel a cell texture itself, nearest.
  if (scale == 1.0F) {
    if (SDL_Texture* grown = pixelArtAt(key, art, at)) texture = grown;
  }
  return {texture, at};
}

void Renderer::drawPicture(const engine::Picture& picture, const SDL_Rect& rect) {
  const PreparedPicture prepared = preparePicture(picture, rect);
  if (prepared.texture == nullptr) {
    // A picture that could not be read keeps its place, as a plain patch, so the layout around it
    // stays as it was laid out; the error line said why.
    fillRounded(rect, 0, kMissingPicture, rect.w);
    return;
  }
  const engine::Color tint = picture.color();
  SDL_SetTextureColorMod(prepared.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(prepared.texture, tint.a);
  SDL_RenderCopyF(target_, prepared.texture, nullptr, &prepared.at);
}

SDL_Texture* Renderer::pixelArtAt(const std::string& key, SDL_Surface* art, const SDL_FRect& at) {
  const int width = static_cast<int>(std::lround(at.w));
  const int height = static_cast<int>(std::lround(at.h));
  const std::string sized = key + '\x1f' + std::to_string(width) + 'x' + std::to_string(height);
  auto found = scaledPictures_.find(sized);
  if (found == scaledPictures_.end()) {
    if (!roomToScale(width, height)) return nullptr;
    TextureHandle texture;
    if (SurfaceHandle scaled = scaledPixelArt(art, width, height)) {
      texture.reset(SDL_CreateTextureFromSurface(target_, scaled.get()));
      if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    found = scaledPictures_.emplace(sized, std::move(texture)).first;
  }
  return found->second.get();
}

SDL_Texture* Renderer::atDrawnSize(const std::string& assetPath, SDL_Texture* texture, const SDL_Rect& target) {
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  if (width == target.w && height == target.h) return texture;
  // Scaled once into a texture of the drawn size, copied as it is (no blending, no tint), so that
  // later frames copy it without scaling; the pixels are those of a scaled draw.
  const std::string key = assetPath + '\x1f' + std::to_string(target.w) + 'x' + std::to_string(target.h);
  auto found = scaledPictures_.find(key);
  if (found == scaledPictures_.end()) {
    if (!roomToScale(target.w, target.h)) return texture;
    TextureHandle scaled(SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, target.w, target.h));
    SDL_Texture* previous = SDL_GetRenderTarget(target_);
    if (scaled && SDL_SetRenderTarget(target_, scaled.get()) == 0) {
      SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(target_, 0, 0, 0, 0);
      SDL_RenderClear(target_);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
      SDL_RenderCopy(target_, texture, nullptr, nullptr);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_SetRenderTarget(target_, previous);
      SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
      SDL_SetTextureBlendMode(scaled.get(), SDL_BLENDMODE_BLEND);
    } else {
      scaled.reset();
    }
    found = scaledPictures_.emplace(key, std::move(scaled)).first;
  }
  return found->second ? found->second.get() : texture;
}

bool Renderer::roomToScale(int width, int height) {
  const std::size_t bytes = std::size_t{4} * static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
  if (bytes > kScaledPictureBytes - std::min(scaledPictureBytes_, kScaledPictureBytes)) return false;
  scaledPictureBytes_ += bytes;
  return true;
}

// Null after one error line, so a picture that cannot be shown is reported once, not every frame;
// it is drawn as a plain patch in its place.
Renderer::LoadedPicture Renderer::loadPicture(const std::string& assetPath, const PictureFileName& name,
                                              engine::PictureStyle style) {
  const std::string shown = shownPicture(assetsDir_, assetPath);
  if (name.file.empty()) return uploadPicture(shown, {nullptr, "The picture " + shown + " could not be loaded: " + name.error}, style);
  const std::size_t room = kMostPictureBytes - std::min(keptPictureBytes_, kMostPictureBytes);
  return uploadPicture(shown, decodePicture(name.file, style, shown, room), style);
}

const PictureFileName& Renderer::fileOf(const std::string& assetPath) {
  auto found = pictureFiles_.find(assetPath);
  if (found == pictureFiles_.end()) found = pictureFiles_.emplace(assetPath, pictureFileIn(assetsDir_, assetPath)).first;
  return found->second;
}

Renderer::LoadedPicture Renderer::uploadPicture(const std::string& shown, DecodedPicture decoded, engine::PictureStyle style) {
  if (!decoded.surface) {
    if (!decoded.error.empty()) engine::logError(decoded.error);
    return {};
  }
  const std::size_t bytes = decodedBytes(*decoded.surface);
  if (bytes > kMostPictureBytes - std::min(keptPictureBytes_, kMostPictureBytes)) {
    engine::logError("The picture " + shown + " could not be loaded: the pictures kept at once would take more than the " +
                     std::to_string(kMostPictureBytes) + " bytes decoded they may");
    return {};
  }
  LoadedPicture loaded;
  loaded.texture.reset(SDL_CreateTextureFromSurface(target_, decoded.surface.get()));
  if (!loaded.texture) {
    // Out of video memory, or a surface the renderer cannot take: said, not drawn as a silent patch.
    engine::logError("The picture " + shown + " could not be drawn: " + SDL_GetError());
    return {};
  }
  keptPictureBytes_ += bytes;
  // Every picture stays crisp at any size; pixel art also keeps its cells equal.
  if (loaded.texture) SDL_SetTextureScaleMode(loaded.texture.get(), SDL_ScaleModeNearest);
  if (style != engine::PictureStyle::Plain) loaded.art = std::move(decoded.surface);
  return loaded;
}

FrameAhead listFrameAhead(const engine::Scene& scene, const std::string& assetsDir) {
  FrameAhead frame;
  std::set<std::string> listed;
  auto visit = [&](const engine::SceneObject& object) {
    const SDL_Rect rect = pixels(object.canvasRect());
    if (rect.w <= 0 || rect.h <= 0) return;
    if (const engine::TextLabel* label = object.label(); label != nullptr && !label->text().empty()) {
      const TextStyle style = labelStyle(*label, object.layoutDirection());
      frame.texts.push_back({labelSlot(*label), textKey(label->text(), style, label->color(), rect.w, rect.h), label->text(),
                             style, label->color(), rect.w, rect.h, nullptr});
    }
    if (const engine::Picture* picture = object.picture()) {
      const PictureFileName name = pictureFileIn(assetsDir, picture->assetPath());
      const std::string shown = shownPicture(assetsDir, picture->assetPath());
      std::string key = pictureKey(*picture, name);
      // One file under many spellings is decoded once.
      if (listed.insert(key).second) {
        const std::string error = name.file.empty() ? "The picture " + shown + " could not be loaded: " + name.error : "";
        frame.pictures.push_back({std::move(key), name.file, shown, picture->style(), nullptr, error});
      }
    }
  };
  visitVisible(scene.root(), visit);
  return frame;
}

void Renderer::keepAhead(const engine::Scene& scene, FrameAhead frame) {
  followScene(scene);
  for (TextDrawnAhead& text : frame.texts) {
    if (!text.drawn) continue;
    DrawnText drawn;
    drawn.width = text.drawn->w;
    drawn.height = text.drawn->h;
    drawn.texture.reset(SDL_CreateTextureFromSurface(target_, text.drawn.get()));
    texts_.keep(text.slot, std::move(text.key), std::move(drawn));
  }
  for (PictureDecodedAhead& picture : frame.pictures) {
    if (pictures_.contains(picture.key)) continue;
    pictures_.emplace(picture.key, uploadPicture(picture.shown, {std::move(picture.decoded), std::move(picture.error)}, picture.style));
  }
}

const DrawnText& Renderer::textTexture(const std::string& slot, const std::string& text, const TextStyle& style,
                                       engine::Color color, int width, int height) {
  const std::string key = textKey(text, style, color, width, height);
  if (const DrawnText* kept = texts_.find(slot, key)) return *kept;
  DrawnText drawn;
  const TextBlock block = layOutText(fonts_, text, style, width);
  if (SurfaceHandle surface = renderText(fonts_, block, style, color, width, height)) {
    drawn.width = surface->w;
    drawn.height = surface->h;
    drawn.texture.reset(SDL_CreateTextureFromSurface(target_, surface.get()));
  }
  return texts_.keep(slot, key, std::move(drawn));
}

const DrawnText& Renderer::labelTexture(const engine::TextLabel& label, const SDL_Rect& rect,
                                        engine::LayoutDirection direction) {
  return textTexture(labelSlot(label), label.text(), labelStyle(label, direction), label.color(), rect.w, rect.h);
}

void Renderer::drawLabel(const engine::TextLabel& label, const SDL_Rect& rect, engine::LayoutDirection direction) {
  if (label.text().empty()) return;
  const DrawnText& cached = labelTexture(label, rect, direction);
  if (fonts_.foundNoFont()) {
    drewTextWithoutFont_ = true;
    // Once, not every frame: every label is blank, and this says why.
    if (!std::exchange(saidNoFont_, true)) engine::logError(kNoFont);
  }
  if (!cached.texture) return;
  // Centred vertically on the label's rectangle; a text taller than it grows both ways.
  const SDL_Rect target{rect.x, rect.y + (rect.h - cached.height) / 2, cached.width, cached.height};
  SDL_RenderCopy(target_, cached.texture.get(), nullptr, &target);
}

void Renderer::drawText(const std::string& text, const SDL_Rect& rect, const TextStyle& style, engine::Color color) {
  const DrawnText& cached = textTexture("overlay " + text + " " + std::to_string(rect.w), text, style, color, rect.w, rect.h);
  if (!cached.texture) return;
  const SDL_Rect target{rect.x, rect.y + (rect.h - cached.height) / 2, cached.width, cached.height};
  SDL_RenderCopy(target_, cached.texture.get(), nullptr, &target);
}

void Renderer::drawCloseButton() {
  const SDL_Rect& button = overlay_layout::closeButton;
  // Its disc stands at 3:1 on the advertisement, its cross at more than 4:1 on the disc.
  fillRounded(button, button.w / 2, {255, 255, 255, 110}, button.w);
  cross_.draw(button, 20, 4, {255, 255, 255, 255});
}

void Renderer::drawOverlays(const host::OverlayState& overlays) {
  if (overlays.shareNote != host::ShareNote::None) {
    const SDL_Rect& note = overlay_layout::shareNote;
    // Opaque, as the app's notices are, so that the title under it does not show through.
    fillRounded(note, 32, kNoteGround, note.w);
    const bool copied = overlays.shareNote == host::ShareNote::Copied;
    const SDL_Rect words{note.x + overlay_layout::shareNoteTextInset, note.y, note.w - 2 * overlay_layout::shareNoteTextInset, note.h};
    drawText(copied ? clipboardNote(overlays.language) : clipboardRefusedNote(overlays.language), words,
             {overlay_layout::shareNoteFontSize, false, engine::TextAlignment::Centre}, kOverlayInk);
  }
  if (overlays.banner && !overlays.advertisement) {
    const SDL_Rect& banner = overlay_layout::banner;
    fillRounded(banner, 0, {32, 40, 48, 255}, banner.w);
    fillRounded({banner.x, banner.y, banner.w, 2}, 0, kAdBadge, banner.w);
    fillRounded({16, banner.y + 26, 40, 28}, 6, kAdBadge, 40);
    drawText("AD", {16, banner.y + 26, 40, 28}, {16, true, engine::TextAlignment::Centre}, {20, 20, 20, 255});
    drawText("Test banner", banner, {24, false, engine::TextAlignment::Centre}, kOverlayInk);
  }
  if (overlays.advertisement) {
    const SDL_Rect screen{0, 0, engine::kCanvasPixelWidth, engine::kCanvasPixelHeight};
    fillRounded(screen, 0, {14, 18, 24, 255}, screen.w);
    const bool rewarded = *overlays.advertisement == 128;
    drawText(advertisementTitle(rewarded), {20, 380, 500, 60}, {36, true, engine::TextAlignment::Centre}, kOverlayInk);
    drawText(kAdvertisementLine, {20, 440, 500, 40}, {22, false, engine::TextAlignment::Centre}, kOverlayMuted);
    if (rewarded) {
      drawText(rewardCountdown(overlays.rewardSecondsLeft), {20, 520, 500, 50}, {28, true, engine::TextAlignment::Centre},
               kAdBadge);
    }
    drawCloseButton();
    if (overlays.faceFocus == host::FaceControl::AdClose) {
      drawFocusRing(target_, overlay_layout::closeButton, overlays.focusRingColor);
    }
  }
  if (overlays.consentForm) {
    const SDL_Rect screen{0, 0, engine::kCanvasPixelWidth, engine::kCanvasPixelHeight};
    fillRounded(screen, 0, {0, 0, 0, 170}, screen.w);
    const SDL_Rect& dialog = overlay_layout::consentDialog;
    fillRounded(dialog, 24, {250, 250, 252, 255}, dialog.w);
    const ConsentFormTexts& texts = consentFormTexts(overlays.language);
    drawText(texts.title, {dialog.x + 30, dialog.y + 20, dialog.w - 60, 90}, {28, true, engine::TextAlignment::Centre},
             {24, 32, 44, 255});
    drawText(texts.explanation, {dialog.x + 30, dialog.y + 120, dialog.w - 60, 250},
             {21, false, engine::TextAlignment::Start}, {60, 70, 84, 255});
    for (const auto& [rect, words, color] :
         {std::tuple{overlay_layout::consentPersonalised, texts.personalised, kConsentChoice},
          std::tuple{overlay_layout::consentNonPersonalised, texts.nonPersonalised, kConsentChoice}}) {
      fillRounded(rect, rect.h / 2, color, rect.w);
      drawText(words, {rect.x + 12, rect.y, rect.w - 24, rect.h}, {21, true, engine::TextAlignment::Centre}, kOverlayInk);
    }
    const host::FaceControl focused = overlays.faceFocus;
    if (focused == host::FaceControl::ConsentPersonalised || focused == host::FaceControl::ConsentNonPersonalised) {
      drawFocusRing(target_,
                    focused == host::FaceControl::ConsentPersonalised ? overlay_layout::consentPersonalised
                                                                       : overlay_layout::consentNonPersonalised,
                    overlays.focusRingColor);
    }
  }
}

}  // namespace render
