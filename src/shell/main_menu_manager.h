#pragma once
// MainMenuManager: the main menu. Starting it sets the app up (the screen never sleeps, one touch
// at a time, the background music that lives across scenes, the ads and their banner), shows the
// privacy policy on the very first launch, and runs the menu's buttons: play (to the front of the
// house), rate, privacy policy and exit. Play, rate and policy wait while a settings panel is open.
#include <string>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/object.h"

class MainMenuManager : public platform::Behaviour {
  PLATFORM_COMPONENT(MainMenuManager)
 public:
  static constexpr const char* kFirstLaunchKey = "AdsPopUp";
  static constexpr const char* kConsentKey = "ConsentSet";
  // The store's web page for an app; the app's identifier goes in its `id` query key.
  static constexpr const char* kStoreWebPage = "https://play.google.com/store/apps/details";

  // The background-music object that lives across scene loads.
  static inline platform::Ref<platform::GameObject> bgMusic;

  std::string PakageID;
  platform::Ref<platform::GameObject> play;
  platform::Ref<platform::GameObject> playPolicyPanel;
  platform::Ref<platform::GameObject> SettinBtn;
  platform::Ref<platform::GameObject> exitPanel;
  platform::Ref<platform::GameObject> bgMusicInstance;
  platform::Ref<platform::GameObject> title;
  platform::Ref<platform::GameObject> RateBTN;
  platform::Ref<platform::GameObject> policyPanel;
  platform::Ref<platform::GameObject> exitPopUp;
  platform::Ref<platform::GameObject> exitBtn;
  platform::Ref<platform::GameObject> ExitPopBg;
  platform::Ref<platform::GameObject> blackTexture;

  void Start() override;

  void Playbtn();
  void RateUs();
  void PrivacyPanel();
  void PolicyOk();
  void ExitButtonPressed();

 private:
  void TakeOverMusic();
};
