#pragma once
// OpenAppDemoScript: a button's way to the app-open keeper (AppOpenAdManager). It loads an ad before
// its first frame and shows it when pressed, both only while the mediator's `appOpenAdUsed` is on
// (the shipped families configuration keeps it off: no ad over a game as it opens for children).
// The main menu's one, `showWhenLoaded`, shows the ad itself as the game opens: once a run, and only
// if it has loaded within the first seconds, so it never comes up later in the middle of play.
#include "platform/behaviour.h"
#include "platform/routine.h"

class OpenAppDemoScript : public platform::Behaviour {
  PLATFORM_COMPONENT(OpenAppDemoScript)
 public:
  bool showWhenLoaded = false;

  void Start() override;
  void ShowOpenAppAd();

  static void ResetStatics();

 private:
  bool AppOpenAdsAllowed();
  platform::Routine ShowAsTheGameOpens();
  static inline bool shownAsTheGameOpened = false;
};
