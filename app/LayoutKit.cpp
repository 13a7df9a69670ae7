#include "app/LayoutKit.h"

namespace layout {

engine::SceneObject& panel(engine::SceneObject& parent, std::string name, engine::Color background) {
  auto& object = parent.addChild(std::move(name), {engine::kCanvasWidth, engine::kCanvasHeight});
  object.addImage(background);
  return object;
}

engine::TextLabel& label(engine::SceneObject& parent, std::string name, std::string text, engine::Size size,
                         engine::Vec3 position, int fontSize, engine::Color color, engine::TextAlignment alignment) {
  auto& object = parent.addChild(std::move(name), size, position);
  auto& added = object.addLabel(std::move(text));
  added.setColor(color);
  added.style(fontSize, alignment);
  return added;
}

engine::Image& block(engine::SceneObject& parent, std::string name, engine::Color color, engine::Size size,
                     engine::Vec3 position, float cornerRadius) {
  auto& image = parent.addChild(std::move(name), size, position).addImage(color);
  image.setCornerRadius(cornerRadius);
  return image;
}

engine::Picture& picture(engine::SceneObject& parent, std::string name, std::string assetPath, engine::Size size,
                         engine::Vec3 position) {
  return parent.addChild(std::move(name), size, position).addPicture(std::move(assetPath));
}

engine::Button& button(engine::SceneObject& parent, std::string name, std::string caption, engine::Size size,
                       engine::Vec3 position, engine::Color color) {
  std::string captionName = name + "Text";
  auto& object = parent.addChild(std::move(name), size, position);
  object.addImage(color).setCornerRadius(size.height / 2);
  auto& added = object.addButton();
  label(object, std::move(captionName), std::move(caption), size, {}, 26, kTextLight).style(26, engine::TextAlignment::Centre, true);
  return added;
}

}  // namespace layout
