#pragma once
// ItemUnlockingScript: a room's locks, each a lock button and the item it guards. An unlocked item
// is kept in the settings store under its lock button's name and starts unlocked on every later
// visit; a locked character is greyed (its "RewardedButton" parts keep their colours), still and
// cannot be carried. Other items start locked as the scene built them.
//
// Unlocking frees the whole item at once, every kind it is (collider, Interactable, button, ...),
// exactly as the next visit's start-up pass would, so nothing of it stays half locked until then.
#include <string>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/sprite.h"

class ItemUnlockingScript : public platform::Behaviour {
  PLATFORM_COMPONENT(ItemUnlockingScript)
 public:
  std::vector<platform::Ref<platform::GameObject>> lockButton;
  std::vector<platform::Ref<platform::GameObject>> toUnlockItem;
  std::vector<int> amountRequiredToUnlock;
  std::vector<std::string> unlockingText;
  platform::Sprite unlockSprite;
  platform::Ref<platform::GameObject> unlockPopUp;
  platform::Ref<platform::GameObject> notEnoughCoinPopUp;
  platform::AudioClipRef tappingSound;
  platform::AudioClipRef unlockSound;
  platform::Ref<platform::ParticleSystem> unlockPS;

  void Start() override;

  // Unlocks the lock at buttonIndex: sound, burst at the lock button, the item freed and stored.
  void UnlockItemViaRewardedVideo(int buttonIndex);
  // Takes the lock button of the lock last unlocked away.
  void DisableButton();

  // The index of the lock whose button is `button`, or -1.
  int LockIndexOf(const platform::GameObject& button) const;
  // Whether the lock at i is stored as unlocked.
  bool IsUnlocked(int i);

 private:
  bool Valid(int i) const;
  int index = 0;
};
