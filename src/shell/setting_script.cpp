/*
 * Drives the pause panel and turns the sound, music and vibration states in GameManager into
 * volumes and pictures. Start applies the stored states and hides the panel; SettingButtonPressed
 * then switches between open, which stops time and mutes the room, and close, which starts time
 * again and restores the sound. Volume changes search the scene's audio sources afresh and pick
 * them by object name. Home and tidy-up end the pause, lock the controls and hand over to
 * LeaveScene::Run.
 */
#include "shell/setting_script.h"

#include <string>
#include <utility>

#include "ads/mob_ads_network.h"
#include "core/enable_disable_items.h"
#include "core/full_screen_pacing.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/app_services.h"
#include "platform/audio_source.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/world.h"
#include "shell/leave_scene.h"
#include "shell/scene_table.h"
#include "ui/parental_gate.h"
#include "world/room_memory.h"

namespace {

constexpr std::string_view kMusicObject = "BGMusic";
constexpr std::string_view kSoundManagerObject = "SoundManager";
// The menu scene as this panel names it when it hides the play button.
constexpr std::string_view kMenuForPlayButton = "Main Menu";

void freezeItems() {
  if (EnableDisableItems* items = EnableDisableItems::instance.get()) items->DisableInteractiveItems();
}

void setActive(const platform::Ref<platform::GameObject>& o, bool active) {
  if (platform::GameObject* g = o.get()) g->setActive(active);
}

// Handles both kinds of control, since soundButton and musicButton can be sliders. The object
// stays visible.
void makeNonInteractable(const platform::Ref<platform::GameObject>& o) {
  platform::GameObject* g = o.get();
  if (!g) return;
  if (auto* button = g->getComponent<platform::Button>()) button->interactable = false;
  if (auto* slider = g->getComponent<platform::Slider>()) slider->interactable = false;
}

}  // namespace

void SettingScript::Start() {
  std::string missing;
  for (const auto& [field, name] : {std::pair{&soundButton, "soundButton"},
                                    {&musicButton, "musicButton"},
                                    {&crossButton, "crossButton"},
                                    {&homeButton, "homeButton"}})
    if (!*field) missing += std::string(missing.empty() ? "" : ", ") + name;
  if (!missing.empty())
    platform::log::error("SettingScript on '" + gameObject().path() + "' has no " + missing);
  // Slider panels take their levels from soundValue and musicValue; the others know only on and
  // off, where music on means bgMusicVolume and sound on means 1.
  if (isSliderBased) {
    applySliderVolumes();
    setSliderValue(soundButton, GameManager::soundValue);
    setSliderValue(musicButton, GameManager::musicValue);
  } else {
    showMusic(GameManager::musicState);
    setMusicVolume(GameManager::musicState ? GameManager::bgMusicVolume : 0);
    const float sound = GameManager::soundState ? 1 : 0;
    showSound(GameManager::soundState);
    setAllButMusicVolume(sound);
    if (SoundManager* manager = SoundManager::instance.get()) manager->ChangeVolume(sound);
  }
  gameObject().setActive(false);
}

void SettingScript::SettingButtonPressed() {
  if (settingPopUpEnabled)
    close();
  else
    open();
}

void SettingScript::open() {
  settingPopUpEnabled = true;
  // Shown again on close only if it was showing: a hidden exit question stays unasked.
  exitPopUpWasActive = exitPopUp && exitPopUp->activeSelf();
  // Has to follow the activeSelf read above, or close would find false and never bring the
  // question back.
  setActive(exitPopUp, false);
  freezeItems();
  setRoomVolume(0);
  // setRoomVolume passes over sources on the SoundManager object, so the loop source is silenced
  // separately. The music plays on.
  if (SoundManager* manager = SoundManager::instance.get())
    if (platform::AudioSource* loop = manager->loopSource.get()) loop->setVolume(0);
  if (world().activeSceneName() == kMenuForPlayButton) setActive(playButton, false);
  gameObject().setActive(true);
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) ads->ShowBanner();
  GameManager::gamePaused = true;
  world().time().timeScale = 0;
}

void SettingScript::close() {
  world().time().timeScale = 1;
  settingPopUpEnabled = false;
  // The banner that open showed stays up in the two scenes named here and is hidden in the others.
  if (MobAdsNetwork* ads = MobAdsNetwork::instance.get()) {
    const std::string& scene = world().activeSceneName();
    if (scene == "0-Main Menu" || scene == "1-Selection")
      ads->ShowBanner();
    else
      ads->HideBanner();
  }
  GameManager::gamePaused = false;
  if (exitPopUpWasActive) setActive(exitPopUp, true);
  if (EnableDisableItems* items = EnableDisableItems::instance.get()) {
    items->EnableInteractiveItems();
    // Only the first button named CharacterButton is set back to white, after
    // EnableInteractiveItems has run.
    for (const platform::Ref<platform::GameObject>& b : items->buttons) {
      platform::GameObject* button = b.get();
      if (!button || button->name != "CharacterButton") continue;
      if (auto* image = button->getComponent<platform::Image>()) image->color = platform::Color::white();
      break;
    }
  }
  // With sound switched off on a panel without sliders, nothing is raised here and the room keeps
  // the silence that open gave it.
  if (isSliderBased) {
    applySliderVolumes();
  } else if (GameManager::soundState) {
    setRoomVolume(1);
    if (SoundManager* manager = SoundManager::instance.get()) manager->ChangeVolume(1);
  }
  if (world().activeSceneName() == kMenuForPlayButton) setActive(playButton, true);
  gameObject().setActive(false);
}

void SettingScript::SoundButtonPressed() {
  SoundManager* manager = SoundManager::instance.get();
  if (GameManager::soundState) {
    if (isBarBased) platform::log::info("here");
    showSound(false);
    setAllButMusicVolume(0);
    if (manager) manager->ChangeVolume(0);
    GameManager::soundState = false;
  } else {
    showSound(true);
    // Only the effects player is raised, enough for the confirming clip to be heard; the room's
    // own sources stay silent until close sets them to 1.
    if (platform::AudioSource* effects = manager ? manager->effectSource.get() : nullptr) {
      effects->setVolume(1);
      if (soundOnPlay) effects->playOneShot(soundOnPlay);
    }
    GameManager::soundState = true;
  }
}

void SettingScript::MusicButtonPressed() {
  const bool on = !GameManager::musicState;
  showMusic(on);
  setMusicVolume(on ? GameManager::bgMusicVolume : 0);
  GameManager::musicState = on;
}

void SettingScript::VibrationButtonPressed() {
  // The stored flag is inverted, so its old value is the new state: true becomes false, the device
  // vibrates once and sprite [1] is shown.
  const bool vibrate = GameManager::disableVibration;
  GameManager::disableVibration = !vibrate;
  if (vibrate) world().app().vibrate();
  platform::GameObject* button = vibrateButton.get();
  platform::Image* image = button ? button->getComponent<platform::Image>() : nullptr;
  const std::size_t index = vibrate ? 1 : 0;
  if (image && index < vibrateSprite.size()) image->sprite = vibrateSprite[index];
}

// Only stores the level; unlike a change of the music slider, it is applied when close calls
// applySliderVolumes.
void SettingScript::OnChangingSoundValue() {
  GameManager::soundValue = sliderValue(soundButton);
}

void SettingScript::OnChangingMusicValue() {
  const float value = sliderValue(musicButton);
  setMusicVolume(value);
  GameManager::musicValue = value;
}

void SettingScript::HomeButtonPressed() {
  // Game time has to run again, because the way out of the scene waits on it.
  world().time().timeScale = 1;
  GameManager::isEmojo = false;
  GameManager::touch_count = 0;
  lockControls();
  // MayArm is asked only when showAds is set.
  GameManager::showAdsOnHome = showAds && FullScreenPacing::MayArm(world());
  GameManager::gamePaused = false;
  freezeItems();
  startRoutine(LeaveScene::Run({.target = SceneTable::kMainMenu}));
}

void SettingScript::TidyUpPressed() {
  // The check may end after this panel is gone, so the callback holds a Ref and does nothing once
  // it is empty.
  const platform::Ref<SettingScript> self(this);
  ParentalGate::Guard(world(), [self] {
    SettingScript* s = self.get();
    if (!s) return;
    // Has to come before the reload, so that the room is built from its starting state and not
    // from what was remembered.
    RoomMemory::forgetAll(s->world());
    // Out of the pause and into the same room again, as a way out would go.
    s->world().time().timeScale = 1;
    GameManager::gamePaused = false;
    s->lockControls();
    freezeItems();
    s->startRoutine(LeaveScene::Run({.target = s->world().activeSceneName()}));
  });
}

// Used on the ways out, so that no further press interferes while the scene is being left. Empty
// fields are skipped, which lets panels without tidyUpButton or backBtn use the same list.
void SettingScript::lockControls() {
  for (const auto* control :
       {&crossButton, &homeButton, &tidyUpButton, &backBtn, &vibrateButton, &soundButton, &musicButton})
    makeNonInteractable(*control);
}

// Runs before each volume change, so that sources created or destroyed since the last one are
// accounted for. The callers rely on this when they use the entries without a null check.
void SettingScript::findAudios() {
  audios.clear();
  for (platform::AudioSource* source : world().findObjectsOfType<platform::AudioSource>())
    audios.emplace_back(source);
}

void SettingScript::setRoomVolume(float v) {
  findAudios();
  for (const auto& a : audios) {
    platform::AudioSource* source = a.get();
    const std::string& owner = source->gameObject().name;
    // Both names are left out here, while setAllButMusicVolume also changes the SoundManager
    // source: opening the panel mutes the room this way, and switching sound off mutes the effects
    // player too.
    if (owner != kMusicObject && owner != kSoundManagerObject) source->setVolume(v);
  }
}

void SettingScript::setMusicVolume(float v) {
  findAudios();
  for (const auto& a : audios)
    if (a->gameObject().name == kMusicObject) a->setVolume(v);
}

void SettingScript::setAllButMusicVolume(float v) {
  findAudios();
  for (const auto& a : audios)
    if (a->gameObject().name != kMusicObject) a->setVolume(v);
}

void SettingScript::applySliderVolumes() {
  setRoomVolume(GameManager::soundValue);
  setMusicVolume(GameManager::musicValue);
  if (SoundManager* manager = SoundManager::instance.get()) manager->ChangeVolume(GameManager::soundValue);
}

void SettingScript::showSound(bool on) {
  showSwitch(soundButton.get(), soundSprite, on, "soundSprite");
}

void SettingScript::showMusic(bool on) {
  showSwitch(musicButton.get(), musicSprite, on, "musicSprite");
}

void SettingScript::showSwitch(platform::GameObject* button, const std::vector<platform::Sprite>& sprites,
                               bool on, std::string_view what) {
  if (!button) return;
  if (isSpriteBased) {
    const std::size_t index = on ? 0 : 1;
    auto* image = button->getComponent<platform::Image>();
    // A button without an Image is reported with the same error as a sprite list that is too
    // short.
    if (image && index < sprites.size()) {
      image->sprite = sprites[index];
      image->setNativeSize();
    } else {
      platform::log::error("SettingScript on '" + gameObject().path() + "' has no " + std::string(what) +
                           " [" + std::to_string(index) + "] to show");
    }
  }
  // The knob sits at x 44 for on and x 160 for off; a panel with both flags set changes sprite and
  // position.
  if (isBarBased) button->transform().setLocalPosition(on ? kKnobOn : kKnobOff);
}

float SettingScript::sliderValue(const platform::Ref<platform::GameObject>& slider) const {
  platform::GameObject* o = slider.get();
  platform::Slider* s = o ? o->getComponent<platform::Slider>() : nullptr;
  // A missing slider reads as 0, so OnChangingMusicValue would then silence the music and store 0.
  return s ? s->value() : 0;
}

void SettingScript::setSliderValue(const platform::Ref<platform::GameObject>& slider, float value) {
  platform::GameObject* o = slider.get();
  if (platform::Slider* s = o ? o->getComponent<platform::Slider>() : nullptr) s->setValue(value);
}
