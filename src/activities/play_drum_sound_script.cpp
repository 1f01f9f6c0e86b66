/*
 * Plays an instrument on a tap and, for marked instruments, runs the cassette count when the
 * performance ends. PlayAgain leads to count, which stores the new total and raises the badge;
 * badgeRisen then either fades the badge or starts the unlock, which goes through CassetteUnlock
 * and RetractCamera to lightCassette. Each stage starts the next from a tween's completion or a
 * delayed call. The settings carry the state shared between instruments, and previousPosition
 * carries the camera's place from the glide out to the glide back.
 */
#include "activities/play_drum_sound_script.h"

#include <algorithm>
#include <climits>

#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/animation_operations.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/render_tweens.h"
#include "platform/settings_store.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "world/camera_controller.h"

namespace {
TapActivityRegistration<PlayDrumSoundScript> row("PlayDrumSoundScript");
// Registers PlayAgain by name as an animation operation, so an animation can report the end of a
// performance.
platform::AnimationOperationRegistration<PlayDrumSoundScript> playAgain("PlayAgain",
                                                                        &PlayDrumSoundScript::PlayAgain);

void playEffect(const platform::AudioClipRef& clip) {
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayEffect(clip);
}

// The room camera's x range, so the glide to the cassette never shows what lies beyond the room.
float withinCameraLimits(float x) {
  // Without a camera controller there are no limits to apply and x passes unchanged.
  const CameraController* pan = CameraController::instance.get();
  return pan ? clampToRange(x, pan->minimum_CameraX, pan->maximum_CameraX) : x;
}
}  // namespace

void PlayDrumSoundScript::Start() {
  if (isForHiddenGame && (!number || !cassettePlayer)) {
    platform::log::error(gameObject().path() + " counts towards the cassette but has no " +
                         (number ? "cassette player" : "number badge") + ": it is not counted");
    // Clearing the flag takes the instrument out of the count only; it still plays on every tap.
    isForHiddenGame = false;
  }
  // Counted on an earlier visit or run (any mark but 0): it never counts again.
  if (isForHiddenGame && world().settings().getInt(countedKey()) != 0) isForHiddenGame = false;
  // The cassette's own name is its settings key, and badgeRisen writes 1 there. Renaming the
  // object would lose a stored unlock.
  if (platform::GameObject* cassette = cassettePlayer.get();
      cassette && world().settings().getInt(cassette->name) != 0)
    lightCassette();
}

// A performance ending under a pop-up changes only what the room's wake-up brings back.
void PlayDrumSoundScript::setCollider(bool on) {
  EnableDisableItems::SwitchTapObject(gameObject(), on);
}

void PlayDrumSoundScript::StartActivity() {
  CameraController::stop = true;
  playEffect(instrumentSound);
  // Only PlayAgain switches the collider on again, so a non-continuous instrument needs something
  // that calls it when the performance is over.
  if (!isContinous) setCollider(false);
  if (hasAnimaton)
    if (auto* animator = gameObject().getComponent<platform::Animator>()) {
      animator->rebind();
      animator->play(instrumentAnimation);
    }
  if (hasParticleSystem)
    if (auto* ps = instrumentPS.get()) ps->play();
}

void PlayDrumSoundScript::StopActivity() {
  CameraController::stop = false;
}

void PlayDrumSoundScript::PlayAgain() {
  setCollider(true);
  if (hasParticleSystem)
    if (auto* ps = instrumentPS.get()) ps->stop();
  if (!isForHiddenGame) return;
  // Cleared before counting, so another PlayAgain in the same visit stops at the test above.
  isForHiddenGame = false;
  count();
}

void PlayDrumSoundScript::count() {
  platform::GameObject* badge = number.get();
  if (!badge) return;  // gone with its scene's end: it counts on the next visit
  platform::SettingsStore& settings = world().settings();
  const int stored = settings.getInt(kCountKey);
  if (stored < 0)
    platform::log::error(std::string(kCountKey) + " was " + std::to_string(stored) + ": counted from 0");
  // A negative stored count is treated as 0, which also keeps the sprite index in showBadge from
  // going below zero.
  const int c = std::max(stored, 0);
  // The badge gets the count before the increase, since sprites are indexed from 0. The first
  // instrument shows sprite 0 and stores 1; the fifth shows sprite 4 and stores 5.
  showBadge(c);
  // At INT_MAX the count stays put, because adding one would overflow a signed int.
  settings.setInt(kCountKey, c == INT_MAX ? c : c + 1);
  settings.setInt(countedKey(), 1);

  badge->setActive(true);
  const platform::Vec3 at = badge->transform().position();
  platform::tweens::moveTo(badge->transform(), {at.x, at.y + 1, 0}, GameManager::gameSpeed + 0.5f)
      .onComplete([this] { badgeRisen(); });
}

// The badge shows the count's number; a count past the last number the badge has (a count stored
// by an older build, or a damaged one) shows the last.
void PlayDrumSoundScript::showBadge(int c) {
  // Precondition: number is set. The caller, count, has already tested it, and here it is used
  // without a test.
  auto* sprite = number->getComponent<platform::SpriteRenderer>();
  if (!sprite) return;
  if (numberSprite.empty()) {
    platform::log::error(gameObject().path() + " has no number sprites for its badge");
    return;
  }
  // With five sprites last is 4, so a count of 7 is logged and shows sprite 4.
  const int last = static_cast<int>(numberSprite.size()) - 1;
  if (c > last)
    platform::log::error(gameObject().path() + ": no badge number for count " + std::to_string(c) +
                         ", showing number " + std::to_string(last));
  sprite->sprite = numberSprite[static_cast<std::size_t>(std::min(c, last))];
}

void PlayDrumSoundScript::badgeRisen() {
  playEffect(numberSound);
  platform::SettingsStore& settings = world().settings();
  // The total is read again after the rise, so instruments counted meanwhile are included. A total
  // of 4 only fades the badge after a second; 5 goes on to the unlock.
  if (settings.getInt(kCountKey) < kToUnlock) {
    invoke("DisableNumber", 1, [this] { DisableNumber(); });
    return;
  }
  const std::string cassetteKey = cassettePlayer ? cassettePlayer->name : std::string();
  // Stops before the room is frozen when there is no cassette name to store under, or when another
  // instrument has already unlocked the cassette.
  if (cassetteKey.empty() || settings.getInt(cassetteKey) != 0) return;
  // Stored before the camera moves, so if the scene ends during the glide, the next Start still
  // finds the cassette unlocked and lights it.
  settings.setInt(cassetteKey, 1);
  if (auto* items = EnableDisableItems::instance.get()) {
    items->EnableInteractiveItems();
    items->DisableInteractiveItems();
  }
  invoke("CassetteUnlock", 1, [this] { CassetteUnlock(); });
}

void PlayDrumSoundScript::DisableNumber() {
  platform::GameObject* badge = number.get();
  auto* sprite = badge ? badge->getComponent<platform::SpriteRenderer>() : nullptr;
  if (!sprite) return;
  // The completion holds the badge by Ref and does not capture this, so hiding it depends only on
  // the badge still existing.
  platform::Ref<platform::GameObject> ref = *badge;
  platform::tweens::fadeTo(*sprite, 0, GameManager::gameSpeed).onComplete([ref] {
    if (platform::GameObject* b = ref.get()) b->setActive(false);
  });
}

void PlayDrumSoundScript::CassetteUnlock() {
  DisableNumber();
  platform::Camera* camera = platform::Camera::main(world());
  platform::GameObject* cassette = cassettePlayer.get();
  if (!camera || !cassette) return;
  platform::Transform& view = camera->gameObject().transform();
  // Must be saved before the glide starts, as RetractCamera returns the camera to exactly this
  // point.
  previousPosition = view.position();
  // The glide is sideways only: y stays the same and depth is set to -10. A cassette at x 8 in a
  // room whose limit is 5 stops the camera at 5.
  const platform::Vec3 to{withinCameraLimits(cassette->transform().position().x), previousPosition.y, -10};
  platform::tweens::moveTo(view, to, GameManager::gameSpeed).onComplete([this] {
    platform::GameObject* player = cassettePlayer.get();
    if (!player) return;
    if (auto* ps = cassetteUnlock.get()) {
      ps->transform().setPosition(player->transform().position());
      ps->play();
    }
    playEffect(cassetteUnlockSound);
    // Only the look changes here; the cassette's button goes live in lightCassette, after the
    // camera is back.
    if (auto* sprite = player->getComponent<platform::SpriteRenderer>())
      sprite->color = platform::Color{1, 1, 1, 1};
    invoke("RetractCamera", 1, [this] { RetractCamera(); });
  });
}

void PlayDrumSoundScript::RetractCamera() {
  platform::Camera* camera = platform::Camera::main(world());
  if (!camera) return;
  platform::tweens::moveTo(camera->gameObject().transform(), previousPosition, GameManager::gameSpeed)
      .onComplete([this] {
        // This ends the freeze that badgeRisen began, once the view is back where the player left
        // it.
        if (auto* items = EnableDisableItems::instance.get()) items->EnableInteractiveItems();
        lightCassette();
      });
}

// The cassette player in its unlocked look, its button live.
void PlayDrumSoundScript::lightCassette() {
  platform::GameObject* player = cassettePlayer.get();
  if (!player) return;
  if (auto* sprite = player->getComponent<platform::SpriteRenderer>())
    sprite->color = platform::Color{1, 1, 1, 1};
  // A cassette without children has no button to switch on and only gets its lit look.
  if (player->transform().childCount() == 0) return;
  EnableDisableItems::SwitchTapObject(player->transform().child(0)->gameObject(), true);
}
