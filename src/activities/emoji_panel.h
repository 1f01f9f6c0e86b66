#pragma once
// A character's emoji panel: the emoji button (Emoji_Handler) unfolds its five choices one after
// another, a choice (Emoji_Selected) puts its expression on the character's face and its look on
// the button, and the close button (emoji_close) folds the choices away. One panel is open at a
// time in the whole house (GameManager::isEmojo); the room is held still while a panel unfolds or
// folds.
//
// Structure: the emoji button and the close button are children of the character (the object with
// the CharacterManager); the button's children 0 to 4 are the choices, at scale 0 while folded; the
// close button's 2D collider starts off.
#include <vector>

#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "world/tap_activity.h"

class Emoji_Handler : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(Emoji_Handler)
 public:
  platform::AudioClipRef clickSound;
  int index = 0;
  platform::Ref<platform::GameObject> other_btn;  // the close button, tappable once the panel is open

  void StartActivity() override;

 private:
  void unfold(int choice);
};

class Emoji_Selected : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(Emoji_Selected)
 public:
  platform::AudioClipRef clickSound;
  int index = 0;
  std::vector<platform::Ref<platform::GameObject>> emojis;     // the character's faces, by index
  std::vector<platform::Ref<platform::GameObject>> emojisBtn;  // kept with the scene
  platform::Ref<platform::GameObject> default_emoji;
  platform::Ref<platform::GameObject> sprite_btn;

  void Start() override;
  void StartActivity() override;
  void StopActivity() override;
};

class emoji_close : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(emoji_close)
 public:
  platform::AudioClipRef clickSound;
  int index = 0;
  std::vector<platform::Ref<platform::GameObject>> buttons;  // the five choices
  platform::Ref<platform::GameObject> other_obj;             // the emoji button

  void StartActivity() override;

 private:
  void fold(int choice);
};
