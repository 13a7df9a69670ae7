// The user-interface elements that a scene object can carry: a text label, an image with a tint and
// a fill amount, a picture drawn from an asset, and a button whose handlers are bound in the layout.
// Every change goes through a setter so that the trace and the renderer learn of it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/HandlerArg.h"

namespace engine {

class SceneObject;
class Script;
struct HandlerEntry;

class Element {
 public:
  explicit Element(SceneObject& owner) : owner_(&owner) {}
  SceneObject& object() const { return *owner_; }

 protected:
  // `changed`: whether the value differs from the one before; what the report says is the same.
  void report(std::string_view channel, std::string_view details, bool changed) const;

 private:
  SceneObject* owner_;
};

// Start and End are the sides of each paragraph's own direction; LayoutStart is the layout's start
// side whatever the text's direction, for a name in another script that stands beside a picture.
enum class TextAlignment { Start, Centre, End, LayoutStart };

// The most bytes of UTF-8 a label holds. The app's longest labels, a mod's description and the
// guide's steps, are under 1 KiB, and a full canvas of small text shows about 4 KiB; a longer text can only
// be a fault (a file read into a label, a loop that appends), and drawn whole it would cost a texture
// of hundreds of megabytes, or fail and show nothing.
inline constexpr std::size_t kLongestLabelBytes = 16 * 1024;

class TextLabel final : public Element {
 public:
  using Element::Element;
  const std::string& text() const { return text_; }
  // A text longer than kLongestLabelBytes is cut to its last whole character within them, with an
  // error line naming the object and the limit.
  void setText(std::string text);
  Color color() const { return color_; }
  void setColor(Color color);
  int fontSize() const { return fontSize_; }
  TextAlignment alignment() const { return alignment_; }
  bool bold() const { return bold_; }
  // Layout-time appearance; not traced.
  void style(int fontSize, TextAlignment alignment, bool bold = false);

 private:
  std::string text_;
  Color color_{kWhite};
  int fontSize_{28};
  TextAlignment alignment_{TextAlignment::Centre};
  bool bold_{false};
};

// A bar fills from the side its layout starts on: the left, or the right when it is mirrored.
enum class FillMode { None, HorizontalFromStart };

// Whether a visible image or picture stops a touch, as the surface a finger lands on, or lets it
// through to what lies under it (a notice over the controls, say).
enum class Touch { Blocks, PassesThrough };

// What an image draws besides a still fill: nothing, or loading dots that pulse one after another,
// drawn by the renderer from the clock, so that the scene changes nothing while they move.
enum class Animation { None, LoadingDots };

class Image final : public Element {
 public:
  using Element::Element;
  Color color() const { return color_; }
  void setColor(Color color);
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1, as the bar can show no more than all of itself.
  void setFillAmount(float amount);
  FillMode fillMode() const { return fillMode_; }
  void setFillMode(FillMode mode) { fillMode_ = mode; }
  float cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(float radius) { cornerRadius_ = radius; }
  Touch touch() const { return touch_; }
  void setTouch(Touch touch) { touch_ = touch; }
  Animation animation() const { return animation_; }
  // Layout-time appearance; not traced.
  void setAnimation(Animation animation) { animation_ = animation; }
  // A line drawn along the inside of its edge, so that a control stands out from what lies around
  // it even where its fill is close to that; none by default. Layout-time; not traced.
  const std::optional<Color>& edgeColor() const { return edgeColor_; }
  void setEdgeColor(Color color) { edgeColor_ = color; }

 private:
  Color color_{kWhite};
  float fillAmount_{1.0F};
  FillMode fillMode_{FillMode::None};
  float cornerRadius_{0.0F};
  Touch touch_{Touch::Blocks};
  Animation animation_{Animation::None};
  std::optional<Color> edgeColor_;
};

// How a picture draws its asset: as it is, scaled to fit; as pixel art, each of its cells grown
// by the same whole factor; or, for a 64 x 64 character skin texture, as the character seen from
// the front, composed from the skin's faces, which is pixel art too.
enum class PictureStyle { Plain, PixelArt, SkinFigure };

class Picture final : public Element {
 public:
  Picture(SceneObject& owner, std::string assetPath) : Element(owner), assetPath_(std::move(assetPath)) {}
  const std::string& assetPath() const { return assetPath_; }
  Color color() const { return color_; }
  void setColor(Color color);
  PictureStyle style() const { return style_; }
  // Layout-time appearance; not traced.
  void setStyle(PictureStyle style) { style_ = style; }
  Touch touch() const { return touch_; }
  void setTouch(Touch touch) { touch_ = touch; }

 private:
  std::string assetPath_;
  Color color_{kWhite};
  PictureStyle style_{PictureStyle::Plain};
  Touch touch_{Touch::Blocks};
};

class Button final : public Element {
 public:
  using Element::Element;
  // Binds a handler of a script by its name; a name the script's type does not have, or an
  // argument of the wrong kind, is a layout fault and throws.
  void bind(Script& target, std::string_view handler, HandlerArg argument = {});
  void press() const;

  struct Binding {
    Script* target;
    // Resolved when bound: an entry of the target's type table, which lives as long as the program.
    const HandlerEntry* handler;
    HandlerArg argument;
  };
  // What a press runs, in order.
  const std::vector<Binding>& bindings() const { return bindings_; }

 private:
  std::vector<Binding> bindings_;
};

}  // namespace engine
