#pragma once
// SettingScript: the pause panel of a room or menu. Opening it pauses game time, silences the
// room, freezes its items and shows the banner; it offers switches for sound effects, music and
// vibration (drawn as sprites, as sliding knobs, or as volume sliders, as the panel is set up), a
// close button and a home button that goes back to the main menu through the loading screen; in a
// room, a tidy-up button.
//
// The component sits on the panel object itself, which starts active and is hidden before the
// first frame; the settings button and the close button both call SettingButtonPressed (it toggles).
// Switch states live in GameManager for the rest of the run; nothing goes to the settings store.
//
// Audio sources are told apart by object name: "BGMusic" is the music that survives scene loads,
// "SoundManager" the scene's effect player; every other source is one of the room's sounds.
#include <string_view>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/sprite.h"

namespace platform {
class AudioSource;
class GameObject;
}  // namespace platform

class SettingScript : public platform::Behaviour {
  PLATFORM_COMPONENT(SettingScript)
 public:
  static constexpr platform::Vec3 kKnobOn{44, -4, 0};
  static constexpr platform::Vec3 kKnobOff{160, -4, 0};

  bool showAds = false;
  bool isSpriteBased = false;
  bool isBarBased = false;
  bool isSliderBased = false;
  platform::Ref<platform::GameObject> soundButton;  // a button, or a slider when slider-based
  platform::Ref<platform::GameObject> musicButton;
  platform::Ref<platform::GameObject> crossButton;
  platform::Ref<platform::GameObject> vibrateButton;
  platform::Ref<platform::GameObject> homeButton;
  platform::Ref<platform::GameObject> tidyUpButton;  // rooms only
  platform::Ref<platform::GameObject> backBtn;       // optional
  platform::Ref<platform::GameObject> playButton;    // the menu's play button
  platform::AudioClipRef soundOnPlay;
  platform::Ref<platform::GameObject> exitPopUp;  // optional, hidden while the panel is open
  std::vector<platform::Sprite> soundSprite;      // [0] on, [1] off
  std::vector<platform::Sprite> musicSprite;      // [0] on, [1] off
  std::vector<platform::Sprite> vibrateSprite;    // [0] vibration off, [1] on

  void Start() override;

  // Bound to buttons and slider changes.
  void SettingButtonPressed();
  void SoundButtonPressed();
  void MusicButtonPressed();
  void VibrationButtonPressed();
  void OnChangingSoundValue();
  void OnChangingMusicValue();
  void HomeButtonPressed();
  // After the grown-up check: every room forgets how it was left, and the room in play is built
  // again as it starts.
  void TidyUpPressed();

  bool isOpen() const { return settingPopUpEnabled; }

 private:
  void open();
  void close();
  // The scene's audio sources, found afresh: the room's own, or those named "BGMusic".
  void findAudios();
  void setRoomVolume(float v);
  void setMusicVolume(float v);
  void setAllButMusicVolume(float v);
  void applySliderVolumes();
  void showSound(bool on);
  void showMusic(bool on);
  void showSwitch(platform::GameObject* button, const std::vector<platform::Sprite>& sprites, bool on,
                  std::string_view what);
  float sliderValue(const platform::Ref<platform::GameObject>& slider) const;
  void setSliderValue(const platform::Ref<platform::GameObject>& slider, float value);
  void lockControls();

  std::vector<platform::Ref<platform::AudioSource>> audios;
  bool settingPopUpEnabled = false;
  bool exitPopUpWasActive = false;
};
