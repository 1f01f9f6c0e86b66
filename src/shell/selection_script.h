#pragma once
// Selection_Script: the room selection screen. The very first time it is shown it scrolls its list
// of places once from end to end (one hundredth a step) and only then makes the buttons in
// `interactableObj` pressable; "Scroll" = 1 in the settings remembers that it ran. A place button
// leads through the loading screen to the scene number it carries.
#include <vector>

#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/object.h"

class Selection_Script : public platform::Behaviour {
  PLATFORM_COMPONENT(Selection_Script)
 public:
  static constexpr const char* kScrollKey = "Scroll";
  static constexpr float kScrollStep = 0.01f;

  platform::Ref<platform::GameObject> scroll;  // child 1 carries the scroll bar that is driven
  platform::Ref<platform::GameObject> settingBtn;
  std::vector<int> levels;
  std::vector<platform::Ref<platform::GameObject>> levelHandler;
  std::vector<platform::Ref<platform::GameObject>> interactableObj;
  int number = 0;
  platform::AudioClipRef levelSelection;

  void Start() override;

  // Bound to each place button with the scene number it leads to.
  void LevelSelection(int index);

  platform::Routine MoveScroll();
  platform::Routine GoBackToSelectionScene(int index);

 private:
  void MakeButtonsInteractable();
};
