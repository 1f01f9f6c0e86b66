/*
 * Pours juice by growing the height of a sprite inside the glass. StartActivity checks the stand
 * and the glass, switches the dispensers off, remembers the glass and its drink, and after a delay
 * StartPouring runs the PourJuice routine. The routine undoes what the tap switched, so the pour
 * outlives the tap itself. The camera is separate: StopActivity frees it whether or not a pour is
 * still running.
 */
#include "activities/juice_handler.h"

#include "activities/allow_drag.h"
#include "activities/is_glass_check.h"
#include "core/enable_disable_items.h"
#include "core/sound_manager.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "world/camera_controller.h"
#include "world/interactable.h"
#include "world/placing_object_data.h"

using activities::allowDrag;
using platform::GameObject;

namespace {
TapActivityRegistration<JuiceHandler> row("JuiceHandler");

// Twenty-two float steps of 0.01 fall a hair short of 0.22; the glass is full once it is that close.
constexpr float kCloseEnough = 1e-4f;

// Gives null for an unset stand, one without PlacingObjectData, an empty list or an empty first
// entry, so callers need a single test.
platform::Transform* firstPoint(const GameObject* stand) {
  auto* data = stand ? stand->getComponent<PlacingObjectData>() : nullptr;
  if (!data || data->arrayOfPoints.empty()) return nullptr;
  return data->arrayOfPoints.front().get();
}
}  // namespace

void JuiceHandler::Start() {
  if (!firstPoint(placingObjectOfGlass.get()))
    platform::log::info("JuiceHandler on '" + gameObject().name +
                        "' has no glass stand with a placing point; it pours nothing");
}

void JuiceHandler::StartActivity() {
  CameraController::stop = true;
  platform::log::info("Inside the Juice Boxes");
  platform::Transform* point = firstPoint(placingObjectOfGlass.get());
  if (!point || point->childCount() != 1) return;
  GameObject& glass = point->child(0)->gameObject();
  auto* check = glass.getComponent<IsGlassCheck>();
  // PourJuice sets isCheckGlass when the glass is full, so a filled glass is turned away here and
  // not poured twice.
  if (!check || check->isCheckGlass) return;
  platform::Transform* drink = glass.transform().child(index);
  // The sprite is checked before anything is switched off, because only a started pour switches
  // the dispensers on again.
  if (!drink || !drink->gameObject().getComponent<platform::SpriteRenderer>()) {
    platform::log::info("JuiceHandler on '" + gameObject().name + "': the glass has no juice sprite " +
                        std::to_string(index));
    return;
  }
  switchDispensers(false);
  stream(true);
  if (auto* sounds = SoundManager::instance.get()) sounds->PlayLoop(waterSound);
  allowDrag(glass, false);
  glass_ = glass;
  liquid = drink->gameObject();
  invoke("StartPouring", 0.5, [this] { StartPouring(); });
}

void JuiceHandler::StopActivity() {
  CameraController::stop = false;
}

void JuiceHandler::StartPouring() {
  startRoutine(PourJuice());
}

platform::Routine JuiceHandler::PourJuice() {
  for (;;) {
    // A drink that starts at height 0 needs 22 steps, about 2.2 s after the 0.5 s delay.
    co_await platform::waitSeconds(0.1);
    GameObject* drink = liquid.get();
    auto* r = drink ? drink->getComponent<platform::SpriteRenderer>() : nullptr;
    if (!r) break;  // the glass went away meanwhile: the counter is free again
    r->size.y += kStep;
    // The limit is 0.2199: a height of 0.21 goes round again, and one a hair under 0.22 counts as
    // full and is then set to exactly 0.22.
    if (r->size.y < kFull - kCloseEnough) continue;
    r->size.y = kFull;
    if (GameObject* glass = glass_.get()) {
      if (auto* check = glass->getComponent<IsGlassCheck>()) check->isCheckGlass = true;
      allowDrag(*glass, true);
    }
    break;
  }
  // Both ways out of the loop end here, so the stream, the sound and the dispensers are restored
  // even when the drink vanished halfway.
  stream(false);
  if (auto* sounds = SoundManager::instance.get()) sounds->StopLoop();
  switchDispensers(true);
}

// A pour that ends under a pop-up leaves the counter to come back with the room.
void JuiceHandler::switchDispensers(bool on) {
  for (const auto& ref : juices)
    if (GameObject* juice = ref.get()) EnableDisableItems::SwitchTapObject(*juice, on);
}

void JuiceHandler::stream(bool on) {
  platform::Transform* first = transform().child(0);
  auto* effect = first ? first->gameObject().getComponent<platform::ParticleSystem>() : nullptr;
  if (!effect) return;
  if (on)
    effect->play();
  else
    effect->stop();
}
