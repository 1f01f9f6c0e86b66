/*
 * Derives the wait from two limits, one counted from launch and one from the last ad, of which the
 * later wins.
 */
#include "core/full_screen_pacing.h"

#include <algorithm>

#include "core/families_config.h"
#include "platform/app_services.h"
#include "platform/global_reset.h"

namespace {
platform::globals::ResetRegistration reset(&FullScreenPacing::ResetStatics);
}

double FullScreenPacing::SecondsToWait(const platform::Time& time) {
  const FullScreenPacingRule& rule = Families().fullScreenPacing;
  if (!rule.on) return 0;
  // With both times at 180, an ad that ended at 500 s allows the next from 680 s, so at 600 s the
  // wait is 80.
  double allowedFrom = rule.quietAfterLaunch;
  if (lastOnScreen) allowedFrom = std::max(allowedFrom, *lastOnScreen + rule.gap);
  // Sums of frame times carry rounding; a moment's difference is no reason to hold an ad back.
  const double wait = allowedFrom - time.unscaledTime;
  // Negative and tiny waits become exactly 0, which MayArm compares against.
  return wait > 1e-6 ? wait : 0;
}

void FullScreenPacing::OnScreen(const platform::Time& time) {
  lastOnScreen = time.unscaledTime;
}

bool FullScreenPacing::MayArm(platform::World& world) {
  return world.app().reachability() != platform::Reachability::NotReachable &&
         SecondsToWait(world.time()) == 0;
}

void FullScreenPacing::ResetStatics() {
  lastOnScreen.reset();
}
