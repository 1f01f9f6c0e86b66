/*
 * Moves the veil's level on each OnGUI call by FadingSpeed times FadingDirection, holds it between
 * 0 and 1 and copies it to the ScreenFade component; sceneLoaded only sets the direction.
 */
#include "shell/screen_fader.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/global_reset.h"
#include "platform/screen_fade.h"
#include "platform/world.h"

namespace {
platform::globals::ResetRegistration reset([] { ScreenFader::instance.reset(); });
}

void ScreenFader::Awake() {
  instance = this;
  showLevel();
}

void ScreenFader::OnGUI() {
  // At speed 0.8 a 0.1 second frame moves the level by 0.08, so a full fade takes 1.25 seconds.
  a = std::clamp(a + FadingSpeed * static_cast<float>(FadingDirection) * world().time().deltaTime, 0.0f,
                 1.0f);
  showLevel();
}

void ScreenFader::sceneLoaded(int direction) {
  FadingDirection = direction;
}

void ScreenFader::showLevel() {
  auto* fade = gameObject().getComponent<platform::ScreenFade>();
  if (!fade) fade = &gameObject().addComponent<platform::ScreenFade>();
  fade->color = FadingTexture;
  fade->level = a;
}
