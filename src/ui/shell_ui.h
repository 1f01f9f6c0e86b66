#pragma once
// Building blocks of the menu screens (main menu, loading screen, room selection): canvases, panels,
// pictures, labels and buttons in the UI's 1920 x 1080 reference units, and the sound manager every
// screen needs. Scenes read like their layout. Sits below the shell and the ads, which build their
// pop-ups and the grown-up check with it; menu_managers.h adds the shell's own managers.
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

namespace shell_ui {

// Where an element sits in its container: anchor (0..1 of the container), offset from that anchor
// to the element's centre, size.
struct Place {
  platform::Vec2 anchor{0.5f, 0.5f};
  platform::Vec2 at{0, 0};
  platform::Vec2 size{100, 100};
};

inline constexpr platform::Vec2 kFullScreenSize{1920, 1080};

// The palette (assets/sprites/palette.md) for plain UI colours.
namespace colors {
inline constexpr platform::Color kOutline{0.169f, 0.169f, 0.227f, 1};
inline constexpr platform::Color kDim{0.169f, 0.169f, 0.227f, 0.6f};
}  // namespace colors

// The sound manager with its effect and loop sources, the button click and the house's touch sounds.
void addSoundManager(platform::World& world);

platform::GameObject& canvas(platform::World& world, const std::string& name, int sortingOrder = 0);
// An element with a RectTransform only (a group, a scroll view's parts).
platform::GameObject& element(platform::World& world, platform::Transform& parent, const std::string& name,
                              const Place& place);
// An element stretched over its whole container.
platform::GameObject& fill(platform::World& world, platform::Transform& parent, const std::string& name);
// A picture: the sprite (below assets/sprites, without ".svg") or, when empty, a plain colour.
platform::Image& image(platform::World& world, platform::Transform& parent, const std::string& name,
                       const std::string& sprite, const Place& place);
// A label that lets presses through to what is under it.
platform::Text& label(platform::World& world, platform::Transform& parent, const std::string& name,
                      const std::string& text, const Place& place, int fontSize,
                      platform::Color color = colors::kOutline);
// Every button answers a press with a sound. Most take the scene's button click; a button whose
// action plays a sound of its own says Own, so one press never makes two.
enum class ButtonSound { Click, Own };

// Puts the scene's button click ahead of the button's actions (so it sounds even when an action
// leaves the scene). For buttons made without `button`.
void addClick(platform::Button& button);

// A picture button; the click runs `onClick`. A non-empty caption is written across it.
platform::Button& button(platform::World& world, platform::Transform& parent, const std::string& name,
                         const std::string& sprite, const Place& place, std::function<void()> onClick,
                         const std::string& caption = "", ButtonSound sound = ButtonSound::Click);
// A full-screen dark layer that catches every touch under a pop-up; no banner shows while it is up.
platform::Image& dimmer(platform::World& world, platform::Transform& parent, const std::string& name);

}  // namespace shell_ui
