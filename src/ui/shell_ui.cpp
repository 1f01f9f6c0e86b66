/*
 * Assembles the objects, components and starting values that menu screens and pop-ups are made of.
 * The builders stack on each other: `button` puts a Button on the object `image` made, `image` and
 * `label` fill the object `element` laid out, and `dimmer` colours the layer from `fill`. Callers
 * get references to the new parts, so they can adjust them afterwards. A click names its sound by
 * a member of SoundManager and asks for it at the moment of the press, so the button itself stores
 * no clip.
 */
#include "ui/shell_ui.h"

#include "core/sound_manager.h"
#include "platform/ads/ad_networks.h"
#include "platform/audio.h"
#include "platform/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace shell_ui {

void addSoundManager(platform::World& world) {
  platform::GameObject& sound = world.createObject("SoundManager");
  // Effects and loops get a source each, so looping playback and one-off sounds do not share
  // settings; neither starts by itself.
  auto& effects =
      sound.addComponent<platform::AudioSource>(platform::AudioSourceSettings{.playOnAwake = false});
  auto& loop = sound.addComponent<platform::AudioSource>(
      platform::AudioSourceSettings{.loop = true, .playOnAwake = false});
  auto& manager = sound.addComponent<SoundManager>();
  manager.effectSource = effects;
  manager.loopSource = loop;
  manager.buttonClick = world.audio().clip("click");
  manager.floorDropSound = world.audio().clip("thud");
  manager.dressUpSound = world.audio().clip("rustle");
  manager.characterDropSound = world.audio().clip("plop");
}

platform::GameObject& canvas(platform::World& world, const std::string& name, int sortingOrder) {
  platform::GameObject& o = world.createObject(name);
  o.addComponent<platform::Canvas>().sortingOrder = sortingOrder;
  return o;
}

platform::GameObject& element(platform::World& world, platform::Transform& parent, const std::string& name,
                              const Place& place) {
  platform::GameObject& o = world.createObject(name, &parent);
  auto& rect = o.addComponent<platform::RectTransform>();
  // Equal anchors pin the element to one point of the container, so `sizeDelta` is its full size
  // rather than a margin added to the container's.
  rect.anchorMin = rect.anchorMax = place.anchor;
  rect.anchoredPosition = place.at;
  rect.sizeDelta = place.size;
  return o;
}

platform::GameObject& fill(platform::World& world, platform::Transform& parent, const std::string& name) {
  platform::GameObject& o = world.createObject(name, &parent);
  auto& rect = o.addComponent<platform::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  // With the anchors on opposite corners the size is the container's plus this delta; zero makes
  // them equal at any container size.
  rect.sizeDelta = {0, 0};
  return o;
}

platform::Image& image(platform::World& world, platform::Transform& parent, const std::string& name,
                       const std::string& sprite, const Place& place) {
  auto& picture = element(world, parent, name, place).addComponent<platform::Image>();
  // The sprite's size is in units, hence the division: its native size then matches the element's.
  picture.sprite = platform::Sprite{.name = sprite, .size = place.size / platform::Image::kPixelsPerUnit};
  return picture;
}

platform::Text& label(platform::World& world, platform::Transform& parent, const std::string& name,
                      const std::string& text, const Place& place, int fontSize, platform::Color color) {
  auto& t = element(world, parent, name, place).addComponent<platform::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.bold = true;
  t.alignment = platform::TextAnchor::MiddleCenter;
  t.color = color;
  t.raycastTarget = false;
  return t;
}

void addClick(platform::Button& button) {
  button.onClick.insert(button.onClick.begin(),
                        [] { SoundManager::PlayTouchSound(&SoundManager::buttonClick); });
}

platform::Button& button(platform::World& world, platform::Transform& parent, const std::string& name,
                         const std::string& sprite, const Place& place, std::function<void()> onClick,
                         const std::string& caption, ButtonSound sound) {
  platform::Image& picture = image(world, parent, name, sprite, place);
  auto& b = picture.gameObject().addComponent<platform::Button>();
  if (sound == ButtonSound::Click) addClick(b);
  b.onClick.push_back(std::move(onClick));
  // The caption is a child centred on the picture at 42% of its height, cut to a whole number: a
  // key 165 high gets size 69. Being a `label`, it does not block the press meant for the picture.
  if (!caption.empty())
    label(world, picture.transform(), name + "Label", caption, {.size = place.size},
          static_cast<int>(place.size.y * 0.42f), platform::Color::white());
  return b;
}

platform::Image& dimmer(platform::World& world, platform::Transform& parent, const std::string& name) {
  auto& layer = fill(world, parent, name).addComponent<platform::Image>();
  layer.color = colors::kDim;
  world.ads().keepBannersOffWhile(layer.gameObject());
  return layer;
}

}  // namespace shell_ui
