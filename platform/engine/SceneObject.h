// A node of a scene's tree: a name unique within its scene, its own active flag, a size and a local
// position, the elements it carries and the scripts placed on it. It is active in the hierarchy when
// it and every ancestor are active; hiding an object hides everything below it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Elements.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Handle.h"
#include "platform/engine/LayoutDirection.h"
#include "platform/engine/Script.h"

namespace engine {

class Scene;

// An object that clips its children draws them, and lets them be touched, only inside its own
// rectangle: a scrolled picture stays in its area.
enum class Clipping { None, Children };
// Whether an object is mirrored with a right-to-left layout, or keeps its places left to right
// with everything under it (a row whose order means something of its own, such as rating stars).
enum class Mirroring { WithLayout, Never };

class SceneObject {
 public:
  SceneObject(Scene& scene, SceneObject* parent, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& name() const { return name_; }
  // A checkable name for this object, valid as long as its scene.
  ObjectHandle handle() const;
  Scene& scene() const { return *scene_; }
  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }

  // The child is made in the same scene; its name must be new to the scene.
  SceneObject& addChild(std::string name, Size size = {}, Vec3 localPosition = {});

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Runs the became-active or became-inactive steps of the scripts whose activity changes.
  void setActive(bool active);

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 position);
  Size size() const { return size_; }
  // The object's rectangle on the canvas, from its size and the local positions up the tree; in a
  // right-to-left layout every horizontal offset is taken the other way, so the layout is mirrored.
  Rect canvasRect() const;
  // The part of the canvas rectangle that the clipping objects above it let show; empty when none.
  Rect visibleRect() const;

  Clipping clipping() const { return clipping_; }
  void setClipping(Clipping clipping) { clipping_ = clipping; }
  // The children's positions are in these units, so a track can map a large range of positions onto
  // a few pixels; sizes stay in pixels.
  Units childUnits() const { return childUnits_; }
  void setChildUnits(Units units) { childUnits_ = units; }
  // Layout-time; not traced.
  void setMirroring(Mirroring mirroring) { mirroring_ = mirroring; }
  // The device's direction, or left to right when this object or one above it is never mirrored.
  LayoutDirection layoutDirection() const;

  TextLabel* label() const { return label_.get(); }
  Image* image() const { return image_.get(); }
  Picture* picture() const { return picture_.get(); }
  Button* button() const { return button_.get(); }
  TextLabel& addLabel(std::string text);
  Image& addImage(Color color);
  Picture& addPicture(std::string assetPath);
  Button& addButton();

  template <class T, class... Args>
  T& addScript(Args&&... args) {
    auto script = std::make_unique<T>(std::forward<Args>(args)...);
    T& placed = *script;
    place(std::move(script));
    return placed;
  }
  // A script made elsewhere, by type name for a scene file.
  Script& addScript(std::unique_ptr<Script> script) {
    Script& placed = *script;
    place(std::move(script));
    return placed;
  }
  const std::vector<std::unique_ptr<Script>>& scripts() const { return scripts_; }

 private:
  void place(std::unique_ptr<Script> script);
  void report(std::string_view channel, std::string_view details, bool seen) const;

  Scene* scene_;
  SceneObject* parent_;
  std::string name_;
  std::uint32_t id_{0};
  bool activeSelf_{true};
  Mirroring mirroring_{Mirroring::WithLayout};
  Vec3 localPosition_{};
  Size size_{};
  Clipping clipping_{Clipping::None};
  Units childUnits_{};
  std::unique_ptr<TextLabel> label_;
  std::unique_ptr<Image> image_;
  std::unique_ptr<Picture> picture_;
  std::unique_ptr<Button> button_;
  std::vector<std::unique_ptr<Script>> scripts_;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

}  // namespace engine
