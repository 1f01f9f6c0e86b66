#pragma once
// Small builders for the pop-ups the shell puts on screen (the grown-up check, the settings panel,
// the rate-us prompt): a laid-out element, an image, a centred label, a full-screen layer and a
// button. Positions and sizes are in the canvas's reference units (1920 x 1080).
#include <functional>
#include <string>

#include "platform/math.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class World;
}  // namespace platform

namespace ui_parts {

// Colours of the sprite palette (assets/sprites/palette.md) that the pop-ups draw with directly.
namespace palette {
constexpr platform::Color kOutline{0.169f, 0.169f, 0.227f, 1};
constexpr platform::Color kDim{0.169f, 0.169f, 0.227f, 0.75f};  // outline, mostly opaque, behind pop-ups
constexpr platform::Color kStoneGrey{0.655f, 0.663f, 0.745f, 1};
constexpr platform::Color kLeafGreen{0.247f, 0.682f, 0.353f, 1};
}  // namespace palette

// A root canvas of its own, drawn above the canvases with a lower order.
platform::GameObject& canvas(platform::World& world, const std::string& name, int sortingOrder);
// An element centred at `position` from its container's centre, unless `anchor` says otherwise (then
// the anchor and pivot are both `anchor`, so `position` is measured from that corner).
platform::GameObject& element(platform::World& world, const std::string& name, platform::Transform& parent,
                              platform::Vec2 position, platform::Vec2 size,
                              platform::Vec2 anchor = {0.5f, 0.5f});
// An element covering its whole container.
platform::GameObject& fullScreen(platform::World& world, const std::string& name,
                                 platform::Transform& parent);
// A sprite below assets/sprites; its native size (setNativeSize) is `nativeSize` reference units.
platform::Image& image(platform::GameObject& o, const std::string& sprite,
                       platform::Vec2 nativeSize = {0, 0});
// Bold text centred in the element, not catching touches.
platform::Text& label(platform::GameObject& o, std::string text, int size, platform::Color colour);
platform::Button& button(platform::GameObject& o, std::function<void()> action);

}  // namespace ui_parts
