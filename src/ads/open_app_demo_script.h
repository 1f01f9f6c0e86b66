#pragma once
// OpenAppDemoScript: a button's way to the app-open keeper (AppOpenAdManager). It loads an ad before
// its first frame and shows it when pressed, both only while the mediator's `appOpenAdUsed` is on
// (the shipped families configuration keeps it off: no ad over a game as it opens for children).
#include "platform/behaviour.h"

class OpenAppDemoScript : public platform::Behaviour {
  PLATFORM_COMPONENT(OpenAppDemoScript)
 public:
  void Start() override;
  void ShowOpenAppAd();

 private:
  bool AppOpenAdsAllowed();
};
