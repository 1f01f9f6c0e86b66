/*
 * Shared finishing steps for mini-games: a sound with particles, a vibration, and a text that
 * fades in, holds and fades out.
 */
#include "minigames/frame/finish.h"

#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "platform/app_services.h"
#include "platform/routine.h"
#include "platform/tween.h"
#include "platform/ui/ui_tweens.h"
#include "platform/world.h"

namespace mini_game {

void FinishSignal(const platform::AudioClipRef& endSound, platform::ParticleSystem* endPS) {
  if (auto* sound = SoundManager::instance.get(); sound && endSound) sound->PlayEffect(endSound);
  if (endPS) endPS->play();
}

void Vibrate() {
  if (GameManager::disableVibration) return;
  if (auto* world = platform::World::current()) world->app().vibrate();
}

namespace {
// If the text is gone after the hold, the callback is not called.
platform::Routine HoldThenFadeOut(platform::Ref<platform::Text> text, std::function<void()> then) {
  co_await platform::waitSeconds(kTextHoldSeconds);
  if (auto* t = text.get())
    platform::tweens::fadeTo(*t, 0, GameManager::gameSpeed + 0.5f).onComplete([then] {
      if (then) then();
    });
}
}  // namespace

// The hold is a routine and needs a behaviour to run on, so owner is kept as a reference until the
// first fade ends. If it is gone by then, the cycle stops there and the callback does not run.
void FadeTextCycle(platform::Behaviour& owner, platform::Text& text, std::function<void()> then) {
  platform::Ref<platform::Behaviour> host = owner;
  platform::Ref<platform::Text> target = text;
  platform::tweens::fadeTo(text, 1, GameManager::gameSpeed + 0.5f).onComplete([host, target, then] {
    if (auto* h = host.get()) h->startRoutine(HoldThenFadeOut(target, then));
  });
}

}  // namespace mini_game
