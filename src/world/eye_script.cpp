/*
 * Start opens the eye; from then on each of the two methods sets the lid and schedules the other,
 * so the blinking keeps itself going.
 */
#include "world/eye_script.h"

#include "platform/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/world.h"

namespace {
constexpr double kClosedSeconds = 0.25;
}

void EyeScript::Start() {
  OpenEyeLid();
}

void EyeScript::OpenEyeLid() {
  showEyeLid(false);
  invoke("CloseEyeLid", world().random().range(minDelay, maxDelay), [this] { CloseEyeLid(); });
}

void EyeScript::CloseEyeLid() {
  showEyeLid(true);
  invoke("OpenEyeLid", kClosedSeconds, [this] { OpenEyeLid(); });
}

void EyeScript::showEyeLid(bool shown) {
  // With both flags set the sprite renderer wins; with neither, no lid is touched.
  if (IsSpriteRendererBased) {
    if (auto* lid = gameObject().getComponent<platform::SpriteRenderer>()) lid->setEnabled(shown);
  } else if (IsImageBased) {
    if (auto* lid = gameObject().getComponent<platform::Image>()) lid->setEnabled(shown);
  }
}
