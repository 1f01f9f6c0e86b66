#pragma once
// AdsCallingScript: what buttons of a scene bind to reach the ad mediator, and a direct scene
// change by name (no loading screen, no ad).
#include <string>

#include "platform/behaviour.h"

class AdsCallingScript : public platform::Behaviour {
  PLATFORM_COMPONENT(AdsCallingScript)
 public:
  // A name no scene has goes to the games hub (or the main menu) with one error line.
  void ChangeScene(const std::string& sceneName);
  void ShowBanner();
  void HideBanner();
  void ShowCustomBanner();
  void HideCustomBanner();
  void ShowInterstitialAd();
  void ShowRewardedAd();
  void ShowRewawrdedInterstitialAd();
  void ShowAppOpenAd();
  void ShowNativeAd();
  void HideNativeAd();
};
