#pragma once
// PlayDrumSoundScript: a musical instrument. Every tap plays its sound (and its animation or
// particles); a non-continuous one stays untappable until its performance ends (PlayAgain).
//
// The hidden cassette: an instrument marked isForHiddenGame counts once, ever, towards unlocking
// the cassette player. The settings keep the count ("InstrumentPlayed") and, per instrument,
// NAME + " isForHiddenGame" = 1 once it has counted, so the count survives a restart and never
// grows on a later visit. A counted instrument's badge rises with the count's number; the fifth
// freezes the room, glides the camera to the cassette player, lights it up, comes back and lets
// the cassette be tapped (its first child). A cassette unlocked on an earlier run starts lit.
#include <string>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/particle_system.h"
#include "platform/sprite.h"
#include "world/tap_activity.h"

class PlayDrumSoundScript : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(PlayDrumSoundScript)
 public:
  static constexpr const char* kCountKey = "InstrumentPlayed";
  static constexpr const char* kCountedSuffix = " isForHiddenGame";
  static constexpr int kToUnlock = 5;

  std::string instrumentAnimation;
  platform::AudioClipRef instrumentSound;
  platform::Ref<platform::ParticleSystem> instrumentPS;
  platform::Ref<platform::GameObject> cassettePlayer;
  platform::Ref<platform::GameObject> number;
  std::vector<platform::Sprite> numberSprite;
  platform::AudioClipRef numberSound;
  platform::AudioClipRef cassetteUnlockSound;
  platform::Ref<platform::ParticleSystem> cassetteUnlock;
  bool hasAnimaton = false;
  bool hasParticleSystem = false;
  bool isContinous = true;
  bool isForHiddenGame = false;

  void Start() override;
  void StartActivity() override;
  void StopActivity() override;
  void PlayAgain();

 private:
  std::string countedKey() const { return gameObject().name + kCountedSuffix; }
  void count();
  void badgeRisen();
  void showBadge(int count);
  void DisableNumber();
  void CassetteUnlock();
  void RetractCamera();
  void lightCassette();
  void setCollider(bool on);

  platform::Vec3 previousPosition{0, 0, 0};
};
