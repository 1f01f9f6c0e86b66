#include "ads/rewarded_unlock_button.h"

#include "ads/mob_ads_network.h"
#include "core/families_config.h"
#include "core/sound_manager.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "ui/parental_gate.h"

namespace {
constexpr float kWobbleSeconds = 0.5f;
// A padlock in the room is tried after every activity of the house's list, on its own row (it
// guards things that have none of theirs while locked).
TapActivityRegistration<RewardedUnlockButton> row("RewardedUnlockButton", 21, 0, false);
}  // namespace

void RewardedUnlockButton::Pressed() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(world().audio().clip("click"));
  platform::Ref<RewardedUnlockButton> self(this);
  auto watch = [self] {
    if (RewardedUnlockButton* button = self.get()) button->WatchAd();
  };
  if (Families().grownUpBeforeRewardedUnlock)
    ParentalGate::Guard(world(), watch);
  else
    watch();
}

void RewardedUnlockButton::WatchAd() {
  MobAdsNetwork* ads = MobAdsNetwork::instance.get();
  if (!ads) {
    NotNow();
    return;
  }
  // Owned by this button: a reward that comes after the room is gone reaches nobody.
  ads->ShowRewardedAd(
      *this, [this] { Unlock(); }, [this] { NotNow(); });
}

void RewardedUnlockButton::Unlock() {
  ItemUnlockingScript* script = unlocking.get();
  const int i = script ? script->LockIndexOf(gameObject()) : -1;
  if (i < 0) {
    platform::log::error("RewardedUnlockButton: " + gameObject().name + " is not a lock of its room");
    return;
  }
  script->UnlockItemViaRewardedVideo(i);
  startRoutine(DisableWhenBurstEnds());
}

platform::Routine RewardedUnlockButton::DisableWhenBurstEnds() {
  ItemUnlockingScript* script = unlocking.get();
  platform::Ref<platform::ParticleSystem> burst =
      script ? script->unlockPS : platform::Ref<platform::ParticleSystem>();
  co_await platform::waitUntil([burst] { return !burst || !burst->isPlaying(); });
  if (ItemUnlockingScript* s = unlocking.get()) s->DisableButton();
}

void RewardedUnlockButton::NotNow() {
  platform::log::info("Lock " + gameObject().name + ": no ad to unlock it now");
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(world().audio().clip("thud"));
  platform::tweens::punchRotation(transform(), {0, 0, 25}, kWobbleSeconds);
}
