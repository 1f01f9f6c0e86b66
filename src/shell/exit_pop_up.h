#pragma once
// ExitPopUp: the pop-up that asks whether to quit. The device's back key opens it while the menu
// lets it (`GameManager::stopEscacpe`); holding the key keeps it open, it does not reopen. While it
// shows, the menu is frozen; "no" closes it and brings the menu back, "yes" quits.
#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/object.h"

class ExitPopUp : public platform::Behaviour {
  PLATFORM_COMPONENT(ExitPopUp)
 public:
  platform::Ref<platform::GameObject> ExitPopBg;
  platform::Ref<platform::GameObject> blackTexture;
  std::vector<platform::Ref<platform::GameObject>> arrayOfButtonsToHide;
  platform::Ref<platform::GameObject> pp_Page;
  platform::Ref<platform::AudioSource> buttonAudioSource;
  platform::AudioClipRef buttonClickSound;  // the sound manager's click is played instead

  // Opens the pop-up (its background and the darkening layer) and freezes the menu.
  static void Show(const platform::Ref<platform::GameObject>& popUp,
                   const platform::Ref<platform::GameObject>& darkening);

  void Start() override;
  void Update() override;

  void YesButton();
  void NoButton();
};
