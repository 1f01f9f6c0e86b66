/*
 * Keeps the values in one struct and exposes them as static references, so callers write
 * GameManager::showAds while a reset is a single assignment to the struct. That assignment changes
 * the values in place and the references stay bound. GameManager.showAds is decided by
 * ShowAdsOnScene, and the sound code reads soundState from here.
 */
#pragma once
// GameManager: process-wide game state (switches, pause, scene-to-scene context) and the rule that
// arms an interstitial at the next loading screen. The statics live for the whole run and survive
// scene loads; nothing is persisted, every start of the game begins from these defaults.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"

// The defaults of every GameManager static, in one place (ResetStatics goes back to them).
struct GameManagerStatics {
  // Written by ShowAdsOnScene only when its count is full, and then with either answer, so a
  // refusal also clears an earlier yes.
  bool showAds = false;
  bool showAdsOnHome = false;
  bool gamePaused = false;
  bool enableTouchCondition = true;
  bool lidOff = false;
  int touch_count = 0;
  bool isEmojo = false;
  // About 1.333. The float literals matter: 4 / 3 in integers would give 1.
  float cameraAspect = 4.0f / 3.0f;
  float gameSpeed = 0.5f;
  float bgMusicVolume = 1;
  bool musicState = true;
  // Read by SoundManager: when false, a scene's sources start at volume 0 and PlayTouchSound does
  // nothing. It is separate from soundValue, which SoundManager does not look at.
  bool soundState = true;
  float musicValue = 1;
  float soundValue = 1;
  bool disableVibration = false;
  // The number here and the name below are separate fields; nothing in this class keeps them in
  // step, so code that sets one must see to the other itself.
  int sceneToReturnTo = 0;
  std::string currentSceneToReturnTo;
  bool sceneRepeated = false;
  bool miniGameComplete = false;
  bool miniGameCompleteFromDropDownMenu = false;
  bool cameFromDropDownMenu = false;
  bool cameFromSelectionScene = false;
  bool stopEscacpe = false;
  bool homeBtn = false;
  // Climbs from 0 to maxSceneCounter, then returns to 0. The check is for equality, so
  // maxSceneCounter must not be set below the current count.
  int sceneCounter = 0;
  // At 0 every call of ShowAdsOnScene decides about an ad. At 2 the calls find 0, 1 and 2, so each
  // third one decides.
  int maxSceneCounter = 0;
  bool rateUsActive = false;
  bool animationComplete = false;
  bool mobAdsInitialized = false;
  bool showBanner = false;
  bool showPopUp = true;
  bool skip = true;
  bool isBannerHide = false;
  bool doOnce = false;
  bool isDoorOpened = false;
  float tempMusicValue = 1;
  float defaultCameraAspect = 0;
  int sortingOrder = 16;
  float reductionOffset = 0.1f;
  float addOffset = 0.4f;
  std::string minigameName;
  std::string dishName;
  int buttonIndex = 0;
  int coins = 0;
  bool cameFromMainMenuScene = false;
  float restingTime = 5;
  bool minigameOfNewButtonPressed = false;
  bool foodMinigamePlayed = false;
  bool firstTimeLetter = false;
  int letterCount = 0;
  int numberOfScenes = 6;
  // Starts empty and is not sized from numberOfScenes, so it has to be filled before an element is
  // indexed.
  std::vector<bool> sceneArray;
  bool isInitialized = false;
  int mapSelected = 0;
};

// The statics belong to the class, so they can be read and set with no manager in the scene; only
// ShowAdsOnScene needs an object, for its world.
class GameManager : public platform::Behaviour {
  PLATFORM_COMPONENT(GameManager)
  static inline GameManagerStatics statics_;

 public:
  // The manager whose Awake ran last; it may be null, as after ResetStatics.
  static inline platform::Ref<GameManager> instance;

  // Belongs to the one object, unlike the statics, so ResetStatics does not touch it.
  int activeScene = 0;

  // Each alias is bound once to its field in statics_, and assigning to it writes the struct. A
  // new value needs a default in GameManagerStatics and an alias here of exactly the same type,
  // since a non-const reference does not bind to a converted value.
  static inline bool& showAds = statics_.showAds;
  static inline bool& showAdsOnHome = statics_.showAdsOnHome;
  static inline bool& gamePaused = statics_.gamePaused;
  static inline bool& enableTouchCondition = statics_.enableTouchCondition;
  static inline bool& lidOff = statics_.lidOff;
  static inline int& touch_count = statics_.touch_count;
  static inline bool& isEmojo = statics_.isEmojo;
  static inline float& cameraAspect = statics_.cameraAspect;
  static inline float& gameSpeed = statics_.gameSpeed;
  static inline float& bgMusicVolume = statics_.bgMusicVolume;
  static inline bool& musicState = statics_.musicState;
  static inline bool& soundState = statics_.soundState;
  static inline float& musicValue = statics_.musicValue;
  static inline float& soundValue = statics_.soundValue;
  static inline bool& disableVibration = statics_.disableVibration;
  static inline int& sceneToReturnTo = statics_.sceneToReturnTo;
  // Code that holds on to this reference sees an empty string after a reset; take a copy to keep
  // the name.
  static inline std::string& currentSceneToReturnTo = statics_.currentSceneToReturnTo;
  static inline bool& sceneRepeated = statics_.sceneRepeated;
  static inline bool& miniGameComplete = statics_.miniGameComplete;
  static inline bool& miniGameCompleteFromDropDownMenu = statics_.miniGameCompleteFromDropDownMenu;
  static inline bool& cameFromDropDownMenu = statics_.cameFromDropDownMenu;
  static inline bool& cameFromSelectionScene = statics_.cameFromSelectionScene;
  static inline bool& stopEscacpe = statics_.stopEscacpe;
  static inline bool& homeBtn = statics_.homeBtn;
  static inline int& sceneCounter = statics_.sceneCounter;
  static inline int& maxSceneCounter = statics_.maxSceneCounter;

  // Kept with their defaults for the scenes and tools that read them; no behaviour changes them.
  static inline bool& rateUsActive = statics_.rateUsActive;
  static inline bool& animationComplete = statics_.animationComplete;
  static inline bool& mobAdsInitialized = statics_.mobAdsInitialized;
  static inline bool& showBanner = statics_.showBanner;
  static inline bool& showPopUp = statics_.showPopUp;
  static inline bool& skip = statics_.skip;
  static inline bool& isBannerHide = statics_.isBannerHide;
  static inline bool& doOnce = statics_.doOnce;
  static inline bool& isDoorOpened = statics_.isDoorOpened;
  static inline float& tempMusicValue = statics_.tempMusicValue;
  static inline float& defaultCameraAspect = statics_.defaultCameraAspect;
  static inline int& sortingOrder = statics_.sortingOrder;
  static inline float& reductionOffset = statics_.reductionOffset;
  static inline float& addOffset = statics_.addOffset;
  static inline std::string& minigameName = statics_.minigameName;
  static inline std::string& dishName = statics_.dishName;
  static inline int& buttonIndex = statics_.buttonIndex;
  static inline int& coins = statics_.coins;
  static inline bool& cameFromMainMenuScene = statics_.cameFromMainMenuScene;
  static inline float& restingTime = statics_.restingTime;
  static inline bool& minigameOfNewButtonPressed = statics_.minigameOfNewButtonPressed;
  static inline platform::Vec3 cameraPreviousPosition{0, 0, 0};
  static inline bool& foodMinigamePlayed = statics_.foodMinigamePlayed;
  static inline bool& firstTimeLetter = statics_.firstTimeLetter;
  static inline int& letterCount = statics_.letterCount;
  static inline int& numberOfScenes = statics_.numberOfScenes;
  // Elements of a vector<bool> are proxies, so read one into a bool; a bool& cannot bind to it.
  static inline std::vector<bool>& sceneArray = statics_.sceneArray;
  static inline bool& isInitialized = statics_.isInitialized;
  static inline int& mapSelected = statics_.mapSelected;

  void Awake() override;

  // Called just before a scene change: every maxSceneCounter-th change arms an interstitial when the
  // device has any internet reachability.
  void ShowAdsOnScene();

  // Back to the defaults above (a fresh start of the game).
  static void ResetStatics();
};
