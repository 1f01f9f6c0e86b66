#pragma once
// Two panels of UI buttons, driven by the buttons' click actions (no tap protocol):
//  - PopUp_Handler, a one-of-many picker: the pressed button shows its picture and stays pressed
//    (not interactable) until another is pressed; the tick hides the panel. OpenBook swaps two
//    objects (a closed book's cover for its open pages).
//  - BowlHandler, a four-ingredient picker: each ingredient can be picked once and gets its tick
//    and picture; after four the confirm button shows, and confirming hides the panel and empties
//    the bowl for next time.
// `selected_btns`, `selected_images` (and the bowl's `ticks`) go by the same index.
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"

class PopUp_Handler : public platform::Behaviour {
  PLATFORM_COMPONENT(PopUp_Handler)
 public:
  std::vector<platform::Ref<platform::GameObject>> selected_btns;
  std::vector<platform::Ref<platform::GameObject>> selected_images;
  platform::Ref<platform::GameObject> popUp;
  platform::Ref<platform::GameObject> close;
  platform::Ref<platform::GameObject> open;

  void ButtonPressed(int index);
  void TickPressed();
  void OpenBook();
};

class BowlHandler : public platform::Behaviour {
  PLATFORM_COMPONENT(BowlHandler)
 public:
  std::vector<platform::Ref<platform::GameObject>> selected_btns;
  std::vector<platform::Ref<platform::GameObject>> selected_images;
  platform::Ref<platform::GameObject> popUp;
  platform::Ref<platform::GameObject> tick_btn;
  int counter = 0;
  std::vector<platform::Ref<platform::GameObject>> ticks;

  void ButtonPressed(int index);
  void TickPressed();
};
