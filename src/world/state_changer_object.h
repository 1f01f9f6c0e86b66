#pragma once
// StateChangerObject: something that steps through a cycle of looks, one per tap (a toaster, an
// oven, a bed's covers): a sprite from arrayOfSpritesToChangeWith, or an animation clip played by
// its name on the object's animator. touchCount is the look the next tap shows; after the last
// look the cycle starts again at the first.
#include <memory>
#include <vector>

#include "platform/animation_clip.h"
#include "platform/animator.h"
#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "world/tap_activity.h"

class StateChangerObject : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(StateChangerObject)
 public:
  bool isSpriteBased = false;
  std::vector<platform::Sprite> arrayOfSpritesToChangeWith;

 private:
  platform::Ref<platform::SpriteRenderer> mySpriteRenderer;

 public:
  std::vector<std::shared_ptr<const platform::AnimationClip>> arrayOfAnimatioinClips;

 private:
  platform::Ref<platform::Animator> myAnimator;

 public:
  platform::AudioClipRef tappingSound;
  int touchCount = 0;

  void Start() override;
  void StartActivity() override;
  void StopActivity() override;
  // Shows the look a count of `nextTouch` (a touchCount kept from an earlier visit) stands for, as the
  // taps that reached it left it, without their sound; 0 leaves the look the object was built with.
  void ShowLookFor(int nextTouch);

 private:
  // Shows look number touchCount (wrapped into the cycle); false when there is nothing to show it with.
  bool showLook();
};
