/*
 * Swings the sky between day and night while the scene runs. Start drops the entries that have no
 * sprite renderer and launches Cycle, which waits on the scenery clock and starts a set of fades
 * after each wait. Update ticks that clock and, when the room freezes or thaws, has holdFades
 * pause or resume the fades and the stars.
 */
#include "activities/day_and_night_animation.h"

#include <string>

#include "platform/global_reset.h"
#include "platform/log.h"
#include "platform/render_tweens.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

using platform::GameObject;
using platform::SpriteRenderer;

namespace {
// isDayTime is static and outlives the component, so it needs a reset of its own; Start does not
// set it.
platform::globals::ResetRegistration reset(&DayAndNightAnimation::ResetStatics);

// Leaves out, with one line each, the entries that have no sprite to fade.
void keepSprites(DayAndNightAnimation::ObjectList& list, const char* field, const GameObject& owner) {
  std::erase_if(list, [&](const platform::Ref<GameObject>& ref) {
    const GameObject* o = ref.get();
    if (o && o->getComponent<SpriteRenderer>()) return false;
    platform::log::error("DayAndNightAnimation on '" + owner.name + "': an entry of " + field + " (" +
                         (o ? "'" + o->name + "'" : std::string("empty")) +
                         ") has no sprite renderer; it is left out of the cycle");
    return true;
  });
}
}  // namespace

void DayAndNightAnimation::Start() {
  keepSprites(dayBg, "dayBg", gameObject());
  keepSprites(nightBg, "nightBg", gameObject());
  keepSprites(lampLights, "lampLights", gameObject());
  startRoutine(Cycle());
}

void DayAndNightAnimation::Update() {
  // The tick is needed each frame, but holdFades runs only in the frame where the state flips.
  if (clock.tick(world()).changed) holdFades(clock.frozen());
}

platform::Routine DayAndNightAnimation::Cycle() {
  for (;;) {
    // The switch only starts its fades and returns, so a half includes its fade: with delayTime 20
    // and fadeSpeed 3, night begins at 20 s, is complete at 23 s, and day begins to return at 40
    // s.
    co_await clock.wait(delayTime);
    SwitchToNight();
    co_await clock.wait(delayTime);
    SwitchToDay();
  }
}

void DayAndNightAnimation::SwitchToNight() {
  fadeAll(dayBg, 0);
  fadeAll(nightBg, 1, true);
  platform::log::info("2");
  platform::log::info("3");
  fadeAll(lampLights, 1);
  // Changes as the fades begin, so it already says night while the sky is still darkening.
  isDayTime = false;
}

void DayAndNightAnimation::SwitchToDay() {
  platform::log::info("4");
  if (auto* stars = starPS.get()) stars->stop();
  fadeAll(nightBg, 0);
  platform::log::info("5");
  fadeAll(dayBg, 1);
  platform::log::info("6");
  fadeAll(lampLights, 0);
  isDayTime = true;
}

void DayAndNightAnimation::fadeAll(const ObjectList& sprites, float alpha, bool thenStars) {
  for (const auto& ref : sprites) {
    GameObject* o = ref.get();
    if (!o) continue;
    // Not checked for null, because keepSprites left only objects with a renderer; an entry added
    // after Start, or a renderer removed later, would break this.
    auto fade = platform::tweens::fadeTo(*o->getComponent<SpriteRenderer>(), alpha, fadeSpeed);
    if (thenStars)
      fade.onComplete([stars = starPS] {
        // The callback holds its own copy of the reference, so stars destroyed during the fade are
        // found null and skipped.
        if (auto* s = stars.get()) s->play();
      });
  }
}

// The fades and the stars stand still with the rest of the frozen room.
void DayAndNightAnimation::holdFades(bool hold) {
  for (const ObjectList* list : {&dayBg, &nightBg, &lampLights})
    for (const auto& ref : *list)
      if (GameObject* o = ref.get()) {
        auto& r = *o->getComponent<SpriteRenderer>();
        hold ? world().tweens().pauseAll(r) : world().tweens().playAll(r);
      }
  if (auto* stars = starPS.get()) stars->setPaused(hold);
}

void DayAndNightAnimation::ResetStatics() {
  isDayTime = true;
}
