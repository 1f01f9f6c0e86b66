/*
 * Builds two overlays in code, the settings button with its panel and the rate-us prompt, each on
 * a canvas of its own. In both cases the script component is made first, then the widgets, whose
 * presses are bound to the script's methods through on(). The finished widgets are stored in the
 * script's fields, so the script can change them later. The look chosen in the definition decides
 * which helper makes the sound and music controls, and which flags and sprite pairs the script
 * gets to match them.
 */
#include "scenes/settings_panel_builder.h"

#include <string>

#include "core/enable_disable_items.h"
#include "platform/ads/ad_networks.h"
#include "platform/app_services.h"
#include "platform/audio.h"
#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/world.h"
#include "shell/rate_us_script.h"
#include "shell/setting_script.h"
#include "ui/shell_ui.h"

namespace scenes {

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Transform;
using platform::Vec2;
using platform::World;
using shell_ui::Place;

// Above the rooms' own buttons; the grown-up check draws above these.
constexpr int kSettingsOrder = 500;
// Above the settings canvas, so the prompt covers the settings button and an open panel.
constexpr int kRateUsOrder = 600;

constexpr float kSwitchSize = 240;  // round switches of the sprite look
constexpr float kKnobSize = 110;    // knobs of the bar look (the bar is drawn 1.6 times larger)
constexpr float kBarScale = 1.6f;

// The sound switch answers with the panel's sound-on clip when it switches sound on, and switching
// sound off is meant to fall silent: a click there would be a second sound or a cut-off one.
constexpr shell_ui::ButtonSound kSoundSwitchSound = shell_ui::ButtonSound::Own;

// Calls an operation of a component while it exists.
template <class T>
std::function<void()> on(Ref<T> target, void (T::*op)()) {
  // The reference is looked up at each press, so a widget that outlives its script does nothing.
  // The returned function takes no arguments, which is why the slider below wraps it once more.
  return [target, op] {
    if (T* t = target.get()) (t->*op)();
  };
}

// Sprites [0] and [1] of a switch, sized for setNativeSize.
std::vector<platform::Sprite> onOff(const char* on, const char* off, float size) {
  // Dividing by the pixels per unit cancels the factor that setNativeSize applies, so a swapped
  // picture comes out at `size` pixels again and the switch does not jump in size.
  const Vec2 native = Vec2{size, size} / platform::Image::kPixelsPerUnit;
  return {platform::Sprite{.name = std::string("settings/") + on, .size = native},
          platform::Sprite{.name = std::string("settings/") + off, .size = native}};
}

GameObject& roundSwitch(World& world, const char* name, Transform& board, Vec2 at, const char* sprite,
                        std::function<void()> action,
                        shell_ui::ButtonSound sound = shell_ui::ButtonSound::Click) {
  return shell_ui::button(world, board, name, sprite, {.at = at, .size = {kSwitchSize, kSwitchSize}},
                          std::move(action), "", sound)
      .gameObject();
}

// A bar with its knob; the knob is the switch the panel moves, and a press on the bar counts too.
GameObject& barSwitch(World& world, const char* name, Transform& board, Vec2 at, const char* sprite,
                      const std::function<void()>& action,
                      shell_ui::ButtonSound sound = shell_ui::ButtonSound::Click) {
  // The bar gets the suffix, so the plain name, such as "SoundButton", belongs to the knob, the
  // part the panel holds. Both carry the same action.
  GameObject& bar = shell_ui::button(world, board, std::string(name) + "Bar", "settings/bar_track",
                                     {.at = at, .size = {210, 130}}, action, "", sound)
                        .gameObject();
  // The knob is a child and grows along: the bar of 210 by 130 is drawn at 336 by 208, and the
  // knob of 110 at 176.
  bar.transform().setLocalScale({kBarScale, kBarScale, 1});
  GameObject& knob =
      shell_ui::button(world, bar.transform(), name, sprite,
                       {.anchor = {0, 0.5f}, .size = {kKnobSize, kKnobSize}}, action, "", sound)
          .gameObject();
  // Replaces the place the anchor gave: the knob starts in the on position, matching the "on"
  // sprite that the callers pass in.
  knob.transform().setLocalPosition(SettingScript::kKnobOn);
  return knob;
}

// Returns the track, which carries the Slider, so the panel's soundButton and musicButton are the
// sliders themselves in this look. Icon and track are set off from `at`: for {-130, 120} the
// icon's centre is at x -490 and the track's at x -20.
GameObject& volumeSlider(World& world, const char* name, Transform& board, Vec2 at, const char* icon,
                         Ref<SettingScript> panel, void (SettingScript::*op)()) {
  shell_ui::image(world, board, std::string(name) + "Icon", icon,
                  {.at = at + Vec2{-360, 0}, .size = {150, 150}})
      .raycastTarget = false;
  GameObject& track = shell_ui::image(world, board, name, "settings/slider_track",
                                      {.at = at + Vec2{110, 0}, .size = {600, 90}})
                          .gameObject();
  auto& fill = shell_ui::fill(world, track.transform(), "Fill");
  auto& fillImage = fill.addComponent<platform::Image>();
  fillImage.sprite = platform::Sprite{.name = "settings/slider_fill"};
  // The fill lies over the track and must not catch the touches meant for the slider on it.
  fillImage.raycastTarget = false;
  auto& handle =
      shell_ui::image(world, track.transform(), "Handle", "settings/slider_handle", {.size = {130, 130}});
  auto& slider = track.addComponent<platform::Slider>();
  slider.fillRect = *fill.getComponent<platform::RectTransform>();
  slider.handleRect = *handle.gameObject().getComponent<platform::RectTransform>();
  // The new value is dropped, because the panel's operations take no argument.
  slider.onValueChanged.push_back([f = on(panel, op)](float) { f(); });
  return track;
}

}  // namespace

// Call this after the room's EnableDisableItems exists: the settings button joins its list only if
// it is found here, and one added later would not know the button. A scene without one simply
// skips that step.
SettingScript& SettingsPanelBuilder::addSettingsPanel(World& world, const SettingsPanelDef& def) {
  // Declared first, so it spans the building of everything below and ends only when the panel's
  // fields are filled.
  World::ActivationBatch batch(world);
  Transform& canvas = shell_ui::canvas(world, "SettingsCanvas", kSettingsOrder).transform();

  // Under the panel's backdrop, so it is dimmed and out of reach while the panel is open.
  auto& settingsButton = shell_ui::image(world, canvas, "SettingsButton", "settings/settings_button",
                                         {.anchor = {0, 1}, .at = {125, -125}, .size = {170, 170}});

  GameObject& panelObject =
      shell_ui::dimmer(world, canvas, "SettingsPanel").gameObject();  // takes every touch
  auto& panel = panelObject.addComponent<SettingScript>();
  const Ref<SettingScript> ref = panel;
  panel.showAds = def.showAds;
  panel.soundOnPlay = world.audio().clip("pop");  // sound switched back on says so
  // The button's image is made before the panel to lie beneath it, but its action needs the
  // panel's script, so the press can be wired only now.
  auto& settingsPress = settingsButton.gameObject().addComponent<platform::Button>();
  shell_ui::addClick(settingsPress);
  settingsPress.onClick.push_back(on(ref, &SettingScript::SettingButtonPressed));
  // Frozen with the room's other buttons: a panel opened while the room is being left would stop
  // game time under the scene change and carry the pause into the next scene.
  if (auto* items = world.findObjectOfType<EnableDisableItems>(true))
    items->buttons.push_back(settingsButton.gameObject());

  Transform& board = shell_ui::image(world, panelObject.transform(), "SettingsBoard", "settings/board",
                                     {.size = {1300, 760}})
                         .transform();
  shell_ui::label(world, board, "SettingsTitle", "Settings", {.at = {0, 285}, .size = {900, 110}}, 84);
  // The cross calls the same method as the settings button, so one method serves both opening and
  // closing.
  panel.crossButton =
      shell_ui::button(world, board, "CloseButton", "settings/close", {.at = {600, 330}, .size = {170, 170}},
                       on(ref, &SettingScript::SettingButtonPressed))
          .gameObject();
  panel.homeButton =
      shell_ui::button(world, board, "HomeButton", "settings/home", {.at = {0, -265}, .size = {190, 190}},
                       on(ref, &SettingScript::HomeButtonPressed))
          .gameObject();
  // Without tidyUp in the definition the button is not made and panel.tidyUpButton stays unset, so
  // code that uses the field has to allow for that.
  if (def.tidyUp) {
    panel.tidyUpButton =
        shell_ui::button(world, board, "TidyUpButton", "settings/tidy_up",
                         {.at = {-420, -265}, .size = {190, 190}}, on(ref, &SettingScript::TidyUpPressed))
            .gameObject();
    // A child of the button, so it goes wherever the button goes. At 122 up and 56 high, its lower
    // edge is at 94, level with the top of the 190 button at 95.
    shell_ui::label(world, panel.tidyUpButton->transform(), "TidyUpLabel", "Tidy up",
                    {.at = {0, 122}, .size = {300, 56}}, 40);
  }

  // Each look must set its flags together with the kind of widget it makes: the script gets plain
  // objects in soundButton and musicButton, and the flags are what tells it how they are built.
  switch (def.look) {
    case SettingsLook::Sprites:
      panel.isSpriteBased = true;
      panel.soundSprite = onOff("sound_on", "sound_off", kSwitchSize);
      panel.musicSprite = onOff("music_on", "music_off", kSwitchSize);
      panel.soundButton = roundSwitch(world, "SoundButton", board, {-380, 20}, "settings/sound_on",
                                      on(ref, &SettingScript::SoundButtonPressed), kSoundSwitchSound);
      panel.musicButton = roundSwitch(world, "MusicButton", board, {0, 20}, "settings/music_on",
                                      on(ref, &SettingScript::MusicButtonPressed));
      panel.vibrateButton = roundSwitch(world, "VibrateButton", board, {380, 20}, "settings/vibrate_on",
                                        on(ref, &SettingScript::VibrationButtonPressed));
      break;
    case SettingsLook::Bars:
      panel.isBarBased = true;
      panel.isSpriteBased = true;  // the knob shows the switch's state as well
      // Sized for the knob and not for the round switch: with kSwitchSize a swapped picture would
      // blow the knob up from 110 to 240.
      panel.soundSprite = onOff("sound_on", "sound_off", kKnobSize);
      panel.musicSprite = onOff("music_on", "music_off", kKnobSize);
      // Places allow for the enlarged bars: 336 wide around -330 and 80, they cover -498 to -162
      // and -88 to 248, and the vibrate switch around 450 begins at 330.
      panel.soundButton = barSwitch(world, "SoundButton", board, {-330, 20}, "settings/sound_on",
                                    on(ref, &SettingScript::SoundButtonPressed), kSoundSwitchSound);
      panel.musicButton = barSwitch(world, "MusicButton", board, {80, 20}, "settings/music_on",
                                    on(ref, &SettingScript::MusicButtonPressed));
      panel.vibrateButton = roundSwitch(world, "VibrateButton", board, {450, 20}, "settings/vibrate_on",
                                        on(ref, &SettingScript::VibrationButtonPressed));
      break;
    case SettingsLook::Sliders:
      // No sprite pairs for sound and music here: a slider shows its state by its fill and handle.
      panel.isSliderBased = true;
      panel.soundButton = volumeSlider(world, "SoundButton", board, {-130, 120}, "settings/sound_on", ref,
                                       &SettingScript::OnChangingSoundValue);
      panel.musicButton = volumeSlider(world, "MusicButton", board, {-130, -60}, "settings/music_on", ref,
                                       &SettingScript::OnChangingMusicValue);
      panel.vibrateButton = roundSwitch(world, "VibrateButton", board, {470, 30}, "settings/vibrate_on",
                                        on(ref, &SettingScript::VibrationButtonPressed));
      break;
  }
  // The order is the reverse of the sound and music pairs: entry 0 is the off picture here. The
  // size is the same for all looks, since vibration is a round switch in each of them.
  panel.vibrateSprite = onOff("vibrate_off", "vibrate_on", kSwitchSize);
  return panel;
}

// The script sits on the canvas and not on the pop-up, so it stays active while the pop-up is
// hidden and can still bring it up.
RateUsScript& SettingsPanelBuilder::addRateUsPrompt(World& world, const RateUsDef& def) {
  World::ActivationBatch batch(world);
  GameObject& canvas = shell_ui::canvas(world, "RateUs", kRateUsOrder);
  auto& prompt = canvas.addComponent<RateUsScript>();
  const Ref<RateUsScript> ref = prompt;
  prompt.isCounterBased = def.isCounterBased;
  prompt.hasCharacterButton = def.hasCharacterButton;
  prompt.waitForFewMoments = def.waitForFewMoments;
  // Holds the application's identifier, not a complete address.
  prompt.rateUsLink = world.app().applicationIdentifier();

  auto& black = shell_ui::fill(world, canvas.transform(), "BlackTexture").addComponent<platform::Image>();
  black.sprite = platform::Sprite{.name = "settings/black"};
  // Starts fully transparent, and lets touches through, so the room stays visible and usable until
  // the script changes it. It is made before the pop-up and so lies beneath it.
  black.color = {1, 1, 1, 0};
  black.raycastTarget = false;
  prompt.blackTexture = black;

  auto& popUp =
      shell_ui::image(world, canvas.transform(), "RateUsPopUp", "settings/board", {.size = {1200, 760}});
  // Tied to the pop-up and not to the canvas, which stays active after this function and would
  // keep the banners off for good.
  world.ads().keepBannersOffWhile(popUp.gameObject());
  Transform& board = popUp.transform();
  shell_ui::label(world, board, "RateUsTitle", "Do you like Playhouse?",
                  {.at = {0, 250}, .size = {1000, 110}}, 72);
  // Centres the five stars on the middle one: i from 0 to 4 gives x of -340, -170, 0, 170 and 340.
  // They are decoration and take no touches; only the two buttons below answer.
  for (int i = 0; i < 5; ++i)
    shell_ui::image(world, board, "Star" + std::to_string(i), "settings/star",
                    {.at = {(i - 2) * 170.0f, 60}, .size = {150, 150}})
        .raycastTarget = false;
  shell_ui::button(world, board, "LaterButton", "settings/later_button",
                   {.at = {-260, -200}, .size = {400, 200}}, on(ref, &RateUsScript::WillRateUsLaterButton));
  shell_ui::button(world, board, "RateButton", "settings/rate_button",
                   {.at = {260, -200}, .size = {400, 200}}, on(ref, &RateUsScript::rateUsButton));
  prompt.rateUsPopUp = popUp.gameObject();
  // Hidden last, once its children are built and the script holds its reference; the prompt
  // therefore starts closed.
  popUp.gameObject().setActive(false);
  return prompt;
}

}  // namespace scenes
