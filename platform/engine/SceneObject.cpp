#include "platform/engine/SceneObject.h"

#include <cstdio>
#include <stdexcept>

#include "platform/engine/Lifecycle.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name)
    : scene_(&scene), parent_(parent), name_(std::move(name)), id_(scene.registerObject(*this)) {}

ObjectHandle SceneObject::handle() const { return {scene_->serial(), id_}; }

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::addChild(std::string name, Size size, Vec3 localPosition) {
  if (scene_->isLive()) throw std::logic_error("objects are made while a scene is laid out, not later");
  auto child = std::make_unique<SceneObject>(*scene_, this, std::move(name));
  child->size_ = size;
  child->localPosition_ = localPosition;
  SceneObject& added = *child;
  children_.push_back(std::move(child));
  return added;
}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* node = this; node != nullptr; node = node->parent_) {
    if (!node->activeSelf_) return false;
  }
  return true;
}

void SceneObject::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  // Shown or hidden under a hidden parent, it stays out of view either way.
  report(active ? "show" : "hide", name_, parent_ == nullptr || parent_->activeInHierarchy());
  if (scene_->isLive()) Lifecycle::activityChanged(*this);
}

void SceneObject::setLocalPosition(Vec3 position) {
  const bool moved = position != localPosition_;
  localPosition_ = position;
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%g,%g,%g", static_cast<double>(position.x), static_cast<double>(position.y),
                static_cast<double>(position.z));
  report("move", name_ + " " + buffer, moved && activeInHierarchy());
}

LayoutDirection SceneObject::layoutDirection() const {
  for (const SceneObject* node = this; node != nullptr; node = node->parent_) {
    if (node->mirroring_ == Mirroring::Never) return LayoutDirection::LeftToRight;
  }
  return scene_->runtime().device().layoutDirection();
}

Rect SceneObject::canvasRect() const {
  float centreX = kCanvasWidth / 2;
  float centreY = kCanvasHeight / 2;
  // The offsets of the objects below the topmost one that is never mirrored keep their sides.
  const SceneObject* lastKept = nullptr;
  for (const SceneObject* node = this; node != nullptr; node = node->parent_) {
    if (node->mirroring_ == Mirroring::Never) lastKept = node;
  }
  const bool rightToLeft = scene_->runtime().device().layoutDirection() == LayoutDirection::RightToLeft;
  bool mirrored = rightToLeft && lastKept == nullptr;
  // The root stands for the whole canvas; each level below offsets the centre, Y up.
  for (const SceneObject* node = this; node != nullptr && node->parent_ != nullptr; node = node->parent_) {
    const Units units = node->parent_->childUnits_;
    const float x = node->localPosition_.x * units.x;
    centreX += mirrored ? -x : x;
    centreY -= node->localPosition_.y * units.y;
    if (node == lastKept) mirrored = rightToLeft;
  }
  const Size size = parent_ == nullptr ? Size{kCanvasWidth, kCanvasHeight} : size_;
  return {centreX - size.width / 2, centreY - size.height / 2, size.width, size.height};
}

Rect SceneObject::visibleRect() const {
  Rect visible = canvasRect();
  for (const SceneObject* node = parent_; node != nullptr; node = node->parent_) {
    if (node->clipping_ == Clipping::Children) visible = intersection(visible, node->canvasRect());
  }
  return visible;
}

TextLabel& SceneObject::addLabel(std::string text) {
  if (label_) throw std::logic_error(name_ + " already has a text label");
  label_ = std::make_unique<TextLabel>(*this);
  label_->setText(std::move(text));
  return *label_;
}

Image& SceneObject::addImage(Color color) {
  if (image_) throw std::logic_error(name_ + " already has an image");
  image_ = std::make_unique<Image>(*this);
  image_->setColor(color);
  return *image_;
}

Picture& SceneObject::addPicture(std::string assetPath) {
  if (picture_) throw std::logic_error(name_ + " already has a picture");
  picture_ = std::make_unique<Picture>(*this, std::move(assetPath));
  return *picture_;
}

Button& SceneObject::addButton() {
  if (button_) throw std::logic_error(name_ + " already has a button");
  button_ = std::make_unique<Button>(*this);
  return *button_;
}

void SceneObject::place(std::unique_ptr<Script> script) {
  if (scene_->isLive()) throw std::logic_error("scripts are placed while a scene is laid out, not later");
  script->object_ = this;
  scripts_.push_back(std::move(script));
}

void SceneObject::report(std::string_view channel, std::string_view details, bool seen) const {
  scene_->report(channel, details, seen);
}

}  // namespace engine
