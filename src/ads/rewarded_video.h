#pragma once
// RewardedVideo: a rewarded ad of its own for a button, loaded once per run (one second after the
// first RewardedVideo starts) with a request about "game", and shown while loaded. A watched ad only
// logs which screen earned it; no game reward is given. Nothing reloads it after it closes.
#include <string>

#include "platform/ads/ad_handle.h"
#include "platform/ads/rewarded_ad.h"
#include "platform/behaviour.h"

class RewardedVideo : public platform::Behaviour {
  PLATFORM_COMPONENT(RewardedVideo)
 public:
  enum class ActiveScene { MainMenu = 0, Selection = 1, Level = 2, Gameplay = 3 };

  static inline std::string PrimaryRewardedVideoID = "ca-app-pub-3940256099942544/5224354917";
  static inline std::string AppleRewardedVideoID;
  // The held ad (a function's static, so it goes before the object registry at exit).
  static platform::ads::AdHandle<platform::ads::RewardedAd>& rewardedAd();
  static inline bool FirstTimeFlag = false;
  static inline bool isLoaded = false;

  ActiveScene activeScene = ActiveScene::MainMenu;

  void Start() override;
  void CreateAndLoadRewardedAd();
  void ShowRewardedAd();

  static void ResetStatics();

 private:
  static inline std::string RewardedInterstitialFinal;
  static inline std::string adUnitId;
  // The RewardedVideo of the screen now showing: its screen is the one a reward is logged for.
  static inline platform::Ref<RewardedVideo> current;
};
