#include "scenes/settings_panel_builder.h"

#include <string>

#include "core/enable_disable_items.h"
#include "platform/app_services.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/world.h"
#include "shell/rate_us_script.h"
#include "shell/setting_script.h"
#include "shell/ui_parts.h"

namespace scenes {

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vec2;
using platform::World;

// Above the rooms' own buttons; the grown-up check draws above these.
constexpr int kSettingsOrder = 500;
constexpr int kRateUsOrder = 600;

constexpr float kSwitchSize = 240;  // round switches of the sprite look
constexpr float kKnobSize = 110;    // knobs of the bar look (the bar is drawn 1.6 times larger)
constexpr float kBarScale = 1.6f;

// Calls an operation of a component while it exists.
template <class T>
std::function<void()> on(Ref<T> target, void (T::*op)()) {
  return [target, op] {
    if (T* t = target.get()) (t->*op)();
  };
}

// Sprites [0] and [1] of a switch, sized for setNativeSize.
std::vector<platform::Sprite> onOff(const char* on, const char* off, float size) {
  const Vec2 native = Vec2{size, size} / platform::Image::kPixelsPerUnit;
  return {platform::Sprite{.name = std::string("settings/") + on, .size = native},
          platform::Sprite{.name = std::string("settings/") + off, .size = native}};
}

GameObject& roundSwitch(World& world, const char* name, Transform& board, Vec2 at, const char* sprite,
                        std::function<void()> action) {
  GameObject& o = ui_parts::element(world, name, board, at, {kSwitchSize, kSwitchSize});
  ui_parts::image(o, sprite, {kSwitchSize, kSwitchSize});
  ui_parts::button(o, std::move(action));
  return o;
}

// A bar with its knob; the knob is the switch the panel moves, and a press on the bar counts too.
GameObject& barSwitch(World& world, const char* name, Transform& board, Vec2 at, const char* sprite,
                      const std::function<void()>& action) {
  GameObject& bar = ui_parts::element(world, std::string(name) + "Bar", board, at, {210, 130});
  bar.transform().setLocalScale({kBarScale, kBarScale, 1});
  ui_parts::image(bar, "settings/bar_track");
  ui_parts::button(bar, action);
  GameObject& knob =
      ui_parts::element(world, name, bar.transform(), {0, 0}, {kKnobSize, kKnobSize}, {0, 0.5f});
  knob.getComponent<platform::RectTransform>()->pivot = {0.5f, 0.5f};
  knob.transform().setLocalPosition(SettingScript::kKnobOn);
  ui_parts::image(knob, sprite, {kKnobSize, kKnobSize});
  ui_parts::button(knob, action);
  return knob;
}

GameObject& volumeSlider(World& world, const char* name, Transform& board, Vec2 at, const char* icon,
                         Ref<SettingScript> panel, void (SettingScript::*op)()) {
  ui_parts::image(ui_parts::element(world, std::string(name) + "Icon", board, at + Vec2{-360, 0}, {150, 150}),
                  icon)
      .raycastTarget = false;
  GameObject& track = ui_parts::element(world, name, board, at + Vec2{110, 0}, {600, 90});
  ui_parts::image(track, "settings/slider_track");
  GameObject& fill = ui_parts::fullScreen(world, "Fill", track.transform());
  ui_parts::image(fill, "settings/slider_fill").raycastTarget = false;
  GameObject& handle = ui_parts::element(world, "Handle", track.transform(), {0, 0}, {130, 130});
  ui_parts::image(handle, "settings/slider_handle");
  auto& slider = track.addComponent<platform::Slider>();
  slider.fillRect = *fill.getComponent<platform::RectTransform>();
  slider.handleRect = *handle.getComponent<platform::RectTransform>();
  slider.onValueChanged.push_back([f = on(panel, op)](float) { f(); });
  return track;
}

}  // namespace

SettingScript& SettingsPanelBuilder::addSettingsPanel(World& world, const SettingsPanelDef& def) {
  World::ActivationBatch batch(world);
  GameObject& canvas = ui_parts::canvas(world, "SettingsCanvas", kSettingsOrder);

  // Under the panel's backdrop, so it is dimmed and out of reach while the panel is open.
  GameObject& settingsButton =
      ui_parts::element(world, "SettingsButton", canvas.transform(), {40, -40}, {170, 170}, {0, 1});
  ui_parts::image(settingsButton, "settings/settings_button");

  GameObject& panelObject = ui_parts::fullScreen(world, "SettingsPanel", canvas.transform());
  panelObject.addComponent<platform::Image>().color = ui_parts::palette::kDim;  // takes every touch
  auto& panel = panelObject.addComponent<SettingScript>();
  const Ref<SettingScript> ref = panel;
  panel.showAds = def.showAds;
  ui_parts::button(settingsButton, on(ref, &SettingScript::SettingButtonPressed));
  // Frozen with the room's other buttons: a panel opened while the room is being left would stop
  // game time under the scene change and carry the pause into the next scene.
  if (auto* items = world.findObjectOfType<EnableDisableItems>(true))
    items->buttons.push_back(settingsButton);

  GameObject& boardObject =
      ui_parts::element(world, "SettingsBoard", panelObject.transform(), {0, 0}, {1300, 760});
  ui_parts::image(boardObject, "settings/board");
  Transform& board = boardObject.transform();
  ui_parts::label(ui_parts::element(world, "SettingsTitle", board, {0, 285}, {900, 110}), "Settings", 84,
                  ui_parts::palette::kOutline);

  GameObject& close = ui_parts::element(world, "CloseButton", board, {600, 330}, {170, 170});
  ui_parts::image(close, "settings/close");
  ui_parts::button(close, on(ref, &SettingScript::SettingButtonPressed));
  panel.crossButton = close;

  GameObject& home = ui_parts::element(world, "HomeButton", board, {0, -265}, {190, 190});
  ui_parts::image(home, "settings/home");
  ui_parts::button(home, on(ref, &SettingScript::HomeButtonPressed));
  panel.homeButton = home;

  switch (def.look) {
    case SettingsLook::Sprites:
      panel.isSpriteBased = true;
      panel.soundSprite = onOff("sound_on", "sound_off", kSwitchSize);
      panel.musicSprite = onOff("music_on", "music_off", kSwitchSize);
      panel.soundButton = roundSwitch(world, "SoundButton", board, {-380, 20}, "settings/sound_on",
                                      on(ref, &SettingScript::SoundButtonPressed));
      panel.musicButton = roundSwitch(world, "MusicButton", board, {0, 20}, "settings/music_on",
                                      on(ref, &SettingScript::MusicButtonPressed));
      panel.vibrateButton = roundSwitch(world, "VibrateButton", board, {380, 20}, "settings/vibrate_on",
                                        on(ref, &SettingScript::VibrationButtonPressed));
      break;
    case SettingsLook::Bars:
      panel.isBarBased = true;
      panel.isSpriteBased = true;  // the knob shows the switch's state as well
      panel.soundSprite = onOff("sound_on", "sound_off", kKnobSize);
      panel.musicSprite = onOff("music_on", "music_off", kKnobSize);
      panel.soundButton = barSwitch(world, "SoundButton", board, {-330, 20}, "settings/sound_on",
                                    on(ref, &SettingScript::SoundButtonPressed));
      panel.musicButton = barSwitch(world, "MusicButton", board, {80, 20}, "settings/music_on",
                                    on(ref, &SettingScript::MusicButtonPressed));
      panel.vibrateButton = roundSwitch(world, "VibrateButton", board, {450, 20}, "settings/vibrate_on",
                                        on(ref, &SettingScript::VibrationButtonPressed));
      break;
    case SettingsLook::Sliders:
      panel.isSliderBased = true;
      panel.soundButton = volumeSlider(world, "SoundButton", board, {-130, 120}, "settings/sound_on", ref,
                                       &SettingScript::OnChangingSoundValue);
      panel.musicButton = volumeSlider(world, "MusicButton", board, {-130, -60}, "settings/music_on", ref,
                                       &SettingScript::OnChangingMusicValue);
      panel.vibrateButton = roundSwitch(world, "VibrateButton", board, {470, 30}, "settings/vibrate_on",
                                        on(ref, &SettingScript::VibrationButtonPressed));
      break;
  }
  panel.vibrateSprite = onOff("vibrate_off", "vibrate_on", kSwitchSize);
  return panel;
}

RateUsScript& SettingsPanelBuilder::addRateUsPrompt(World& world, const RateUsDef& def) {
  World::ActivationBatch batch(world);
  GameObject& canvas = ui_parts::canvas(world, "RateUs", kRateUsOrder);
  auto& prompt = canvas.addComponent<RateUsScript>();
  const Ref<RateUsScript> ref = prompt;
  prompt.isCounterBased = def.isCounterBased;
  prompt.hasCharacterButton = def.hasCharacterButton;
  prompt.waitForFewMoments = def.waitForFewMoments;
  prompt.rateUsLink = world.app().applicationIdentifier();

  auto& black =
      ui_parts::image(ui_parts::fullScreen(world, "BlackTexture", canvas.transform()), "settings/black");
  black.color = {1, 1, 1, 0};
  black.raycastTarget = false;
  prompt.blackTexture = black;

  GameObject& popUp = ui_parts::element(world, "RateUsPopUp", canvas.transform(), {0, 0}, {1200, 760});
  ui_parts::image(popUp, "settings/board");
  Transform& board = popUp.transform();
  ui_parts::label(ui_parts::element(world, "RateUsTitle", board, {0, 250}, {1000, 110}),
                  "Do you like Playhouse?", 72, ui_parts::palette::kOutline);
  for (int i = 0; i < 5; ++i) {
    ui_parts::image(
        ui_parts::element(world, "Star" + std::to_string(i), board, {(i - 2) * 170.0f, 60}, {150, 150}),
        "settings/star")
        .raycastTarget = false;
  }
  GameObject& later = ui_parts::element(world, "LaterButton", board, {-260, -200}, {400, 200});
  ui_parts::image(later, "settings/later_button");
  ui_parts::button(later, on(ref, &RateUsScript::WillRateUsLaterButton));
  GameObject& rate = ui_parts::element(world, "RateButton", board, {260, -200}, {400, 200});
  ui_parts::image(rate, "settings/rate_button");
  ui_parts::button(rate, on(ref, &RateUsScript::rateUsButton));
  prompt.rateUsPopUp = popUp;
  popUp.setActive(false);
  return prompt;
}

}  // namespace scenes
