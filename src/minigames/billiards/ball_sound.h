#pragma once
// ball_sound: a ball clacks when it meets another ball or a cushion.
#include "platform/audio_source.h"
#include "platform/behaviour.h"
#include "platform/object.h"

class ball_sound : public platform::Behaviour {
  PLATFORM_COMPONENT(ball_sound)
 public:
  static constexpr const char* kCushionTag = "cushion";

  platform::Ref<platform::AudioSource> ball_hit;

  void OnCollisionEnter(const platform::Collision3D& collision) override;
};
