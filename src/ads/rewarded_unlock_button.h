#pragma once
// RewardedUnlockButton: what a lock button does when pressed. In the families configuration a
// grown-up passes the parental gate first; then a rewarded ad plays and, once it has been watched,
// the room's ItemUnlockingScript unlocks the lock, and the padlock goes when the burst has ended.
// With no ad to show (offline, no fill, another ad up) the padlock wobbles with a low sound and
// nothing unlocks. A UI lock button binds Pressed() to its click; a padlock in the room is a tap
// activity that the item picker starts when the padlock is the thing touched.
#include "ads/item_unlocking_script.h"
#include "platform/behaviour.h"
#include "world/tap_activity.h"

class RewardedUnlockButton : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(RewardedUnlockButton)
 public:
  platform::Ref<ItemUnlockingScript> unlocking;

  void Pressed();
  void StartActivity() override { Pressed(); }

 private:
  void WatchAd();
  void Unlock();
  // The friendly "not now": a wobble of the padlock and a soft sound, no text to read.
  void NotNow();
  platform::Routine DisableWhenBurstEnds();
};
