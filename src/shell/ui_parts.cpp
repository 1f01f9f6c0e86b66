/*
 * Builds UI objects in code. The canvas function makes a root, element and fullScreen place
 * children under a parent transform, and image, label and button each add one component to an
 * existing object. They return references to what they made, so a caller can nest and adjust the
 * parts further.
 */
#include "shell/ui_parts.h"

#include <utility>

#include "platform/game_object.h"
#include "platform/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace ui_parts {

platform::GameObject& canvas(platform::World& world, const std::string& name, int sortingOrder) {
  platform::GameObject& root = world.createObject(name);
  root.addComponent<platform::Canvas>().sortingOrder = sortingOrder;
  return root;
}

platform::GameObject& element(platform::World& world, const std::string& name, platform::Transform& parent,
                              platform::Vec2 position, platform::Vec2 size, platform::Vec2 anchor) {
  platform::GameObject& o = world.createObject(name, &parent);
  auto& rect = o.addComponent<platform::RectTransform>();
  // One point serves as both anchors and the pivot, so {0.5, 0.5} places the element's centre
  // relative to the parent's centre.
  rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return o;
}

platform::GameObject& fullScreen(platform::World& world, const std::string& name,
                                 platform::Transform& parent) {
  platform::GameObject& o = world.createObject(name, &parent);
  auto& rect = o.addComponent<platform::RectTransform>();
  // Anchors at opposite corners with no extra size make the rectangle follow its parent's size.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return o;
}

platform::Image& image(platform::GameObject& o, const std::string& sprite, platform::Vec2 nativeSize) {
  auto& img = o.addComponent<platform::Image>();
  // The size comes in pixels and is stored in units; at 100 pixels per unit, 200 by 50 would
  // become 2 by 0.5.
  img.sprite = platform::Sprite{.name = sprite, .size = nativeSize / platform::Image::kPixelsPerUnit};
  return img;
}

platform::Text& label(platform::GameObject& o, std::string text, int size, platform::Color colour) {
  auto& t = o.addComponent<platform::Text>();
  t.text = std::move(text);
  t.fontSize = size;
  t.bold = true;
  t.color = colour;
  t.alignment = platform::TextAnchor::MiddleCenter;
  // Keeps the text from catching touches meant for a button beneath it.
  t.raycastTarget = false;
  return t;
}

platform::Button& button(platform::GameObject& o, std::function<void()> action) {
  auto& b = o.addComponent<platform::Button>();
  // The button keeps the action, so whatever it captures by reference has to outlive the button.
  b.onClick.push_back(std::move(action));
  return b;
}

}  // namespace ui_parts
