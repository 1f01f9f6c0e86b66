#pragma once
// FullScreenPacing: keeps the full-screen ads that the player did not ask for (interstitials, from
// either network) to the families configuration's pacing: none in the first minutes after launch,
// and a quiet spell after each one. Time is the engine's real time since launch, so a headless run
// paces the same on every machine.
#include <optional>

#include "platform/time.h"
#include "platform/world.h"

class FullScreenPacing {
 public:
  // Real seconds until such an ad may show; 0 when it may show now (always with the rule off).
  static double SecondsToWait(const platform::Time& time);
  // Such an ad is on screen: called as it starts and again as it ends, so the quiet spell runs from
  // its end (or from its start, should its end never be reported).
  static void OnScreen(const platform::Time& time);
  // A scene change may arm an interstitial for the loading screen: the device is online and the
  // pacing would let it show now. Nothing is armed otherwise, so the loading screen promises no ad.
  static bool MayArm(platform::World& world);

  static void ResetStatics();

 private:
  static inline std::optional<double> lastOnScreen;
};
