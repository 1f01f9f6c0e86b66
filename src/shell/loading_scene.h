#pragma once
// LoadingScene: the screen every numbered scene change passes through. It shows the banner, types
// its message, fills its bar at 0.3 per second, asks for the interstitial once the bar is half
// full when one is due, and loads the scene numbered `SceneNumber` when the bar is full.
//
// A number that names no scene, or a scene this build does not have, must not strand the player
// on a full bar: it is logged as an error and the main menu is loaded instead.
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class LoadingScene : public platform::Behaviour {
  PLATFORM_COMPONENT(LoadingScene)
 public:
  static constexpr const char* kSceneName = "LoadingScene";
  static constexpr float kFillPerSecond = 0.3f;

  // The scene to load next; survives scene loads.
  static inline int SceneNumber = 0;

  float letterPause = 0.3f;
  platform::Ref<platform::Text> textComp;
  std::vector<platform::Ref<platform::Image>> LoadingBar;  // filled images; at least one
  platform::Ref<platform::Text> percentageText;

  // The one entry point of every scene change through the loading screen.
  static void LoadScene(int sceneNumber);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  platform::Routine TypeText();
  void AskForDueInterstitial();
  // The bar is full: banner away, fade out, next scene.
  void Finish();
  void LoadDesiredScene();

  std::string objective_text;
  std::string message;
  float LoadingTime = kFillPerSecond;
  bool barFilled = false;
};
