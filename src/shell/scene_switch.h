#pragma once
// SceneSwitch: a button of a mini-game selection screen. It flashes grey when pressed and leads
// through the loading screen to the scene number bound to it; it also closes a notice pop-up and
// hides a notice text 3 seconds after the screen starts.
#include <string>
#include <variant>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/object.h"

class SceneSwitch : public platform::Behaviour {
  PLATFORM_COMPONENT(SceneSwitch)
 public:
  platform::Ref<platform::GameObject> close_popUp;
  platform::Ref<platform::GameObject> text;

  void Start() override;

  void SceneChanger(int sceneNumber);
  // The same for a game loaded by its name, without the loading screen.
  void SceneChanger(const std::string& sceneName);
  void okSnookerPopUp();
  void DelaySpaceShooterText();

 private:
  void Change(std::variant<int, std::string> target);
};
