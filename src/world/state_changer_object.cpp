/*
 * Steps an object through its looks, with touchCount as the only state between taps. StartActivity
 * holds the camera, plays the sound and shows the current look through showLook, then advances the
 * count; StopActivity lets the camera go again. ShowLookFor reuses showLook to bring back a kept
 * count without the tap's guard, camera hold or sound.
 */
#include "world/state_changer_object.h"

#include "core/names.h"
#include "core/sound_manager.h"
#include "platform/log.h"
#include "world/camera_controller.h"
#include "world/tap_guard.h"

namespace {
TapActivityRegistration<StateChangerObject> row("StateChangerObject");
}

void StateChangerObject::Start() {
  mySpriteRenderer = gameObject().getComponent<platform::SpriteRenderer>();
  myAnimator = gameObject().getComponent<platform::Animator>();
  gameObject().layer = physics_layers::TappableObject;
}

void StateChangerObject::StartActivity() {
  if (!tap_guard::allows(*this)) return;
  CameraController::stop = true;
  if (tappingSound)
    if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(tappingSound);
  // The count moves only when a look could be shown, so a tap without looks or a renderer leaves
  // it as it was.
  if (showLook()) ++touchCount;
}

bool StateChangerObject::showLook() {
  const int looks =
      static_cast<int>(isSpriteBased ? arrayOfSpritesToChangeWith.size() : arrayOfAnimatioinClips.size());
  auto* sprite = mySpriteRenderer.get();
  auto* animator = myAnimator.get();
  if (looks == 0 || (isSpriteBased ? !sprite : !animator)) {
    platform::log::info("StateChangerObject on '" + gameObject().name + "' has no " +
                        (isSpriteBased ? "sprites or sprite renderer" : "clips or animator") +
                        " to change its look with");
    return false;
  }
  // A count configured out of the cycle starts it again, like the end of the cycle does.
  if (touchCount >= looks || touchCount < 0) touchCount = 0;
  if (isSpriteBased) {
    sprite->sprite = arrayOfSpritesToChangeWith[touchCount];
  } else if (const auto& clip = arrayOfAnimatioinClips[touchCount]) {
    // An empty clip slot plays nothing but still counts as a shown look, so the next tap moves
    // past it.
    animator->play(clip->name);
  }
  return true;
}

void StateChangerObject::ShowLookFor(int nextTouch) {
  if (nextTouch <= 0) return;
  // The count names the next look, so the visible one is one before it: with three looks, 3 shows
  // index 2 and leaves the count at 3, which the next tap wraps to 0.
  touchCount = nextTouch - 1;
  if (showLook()) ++touchCount;
}

void StateChangerObject::StopActivity() {
  CameraController::stop = false;
}
