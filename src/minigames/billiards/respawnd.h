#pragma once
// respawnd: a pocket. An object ball that drops in is taken off the table and scores for the player
// whose turn it is, and the turn passes; the cue ball is a foul and goes back on its spot, stilled,
// with the turn unchanged. The player to play has the blue name.
#include "minigames/billiards/new_behaviour_script.h"
#include "platform/audio_source.h"
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui/text.h"

class respawnd : public platform::Behaviour {
  PLATFORM_COMPONENT(respawnd)
 public:
  static constexpr platform::Vec3 kCueSpot{5, 0, 10};
  static constexpr platform::Color kToPlay{0, 0, 1, 1};
  static constexpr platform::Color kWaiting{0, 0, 0, 1};

  platform::Ref<NewBehaviourScript> sc;
  platform::Ref<platform::Text> score_2;
  platform::Ref<platform::Text> score_1;
  platform::Ref<platform::Text> player_2;
  platform::Ref<platform::Text> player_1;
  platform::Ref<platform::AudioSource> pot_sound;
  platform::Ref<platform::AudioSource> foul_sound;

  void Start() override;
  void OnTriggerEnter(platform::Collider3D& other) override;
};
