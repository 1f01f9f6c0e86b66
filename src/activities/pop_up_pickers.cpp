/*
 * Handles the button presses of two kinds of picker panel. PopUp_Handler keeps a single choice,
 * where each press replaces the last; BowlHandler collects presses and offers its tick button
 * after the fourth. Buttons, images and ticks are matched by index across parallel lists, and an
 * empty or absent entry is skipped.
 */
#include "activities/pop_up_pickers.h"

#include <string>

#include "platform/log.h"
#include "platform/ui/button.h"

using platform::GameObject;
using platform::Ref;
using Objects = std::vector<Ref<GameObject>>;

namespace {
void setActive(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->setActive(on);
}

GameObject* at(const Objects& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}

platform::Button* buttonOf(const Ref<GameObject>& o) {
  GameObject* g = o.get();
  return g ? g->getComponent<platform::Button>() : nullptr;
}

// A press for a button the panel does not have is a wiring slip: said once, and nothing changes.
bool known(const GameObject& panel, const char* component, const Objects& buttons, int index) {
  if (index >= 0 && index < static_cast<int>(buttons.size())) return true;
  platform::log::info(std::string(component) + " on '" + panel.name + "' has no button " +
                      std::to_string(index));
  return false;
}
}  // namespace

void PopUp_Handler::ButtonPressed(int index) {
  if (!known(gameObject(), "PopUp_Handler", selected_btns, index)) return;
  // The chosen button stops being pressable and the others become so again. Index 1 of 3 leaves
  // buttons 0 and 2 pressable and shows image 1 alone.
  for (int i = 0; i < static_cast<int>(selected_btns.size()); ++i)
    if (platform::Button* b = buttonOf(selected_btns[i])) b->interactable = i != index;
  for (int i = 0; i < static_cast<int>(selected_images.size()); ++i)
    setActive(selected_images[i], i == index);
}

void PopUp_Handler::TickPressed() {
  setActive(popUp, false);
}

void PopUp_Handler::OpenBook() {
  setActive(close, true);
  setActive(open, false);
}

void BowlHandler::ButtonPressed(int index) {
  if (!known(gameObject(), "BowlHandler", selected_btns, index)) return;
  counter += 1;
  // Switched off until TickPressed, so that one button adds to the counter once per round.
  if (platform::Button* b = buttonOf(selected_btns[index])) b->setEnabled(false);
  if (GameObject* t = at(ticks, index)) t->setActive(true);
  if (GameObject* image = at(selected_images, index)) image->setActive(true);
  // Tests for exactly 4, so a later press in the same round does not touch the tick button again.
  if (counter == 4) setActive(tick_btn, true);
}

// Puts buttons, ticks, images and counter back together, so the next opening starts an empty
// round; a counter left at 4 would never meet the test in ButtonPressed again.
void BowlHandler::TickPressed() {
  setActive(popUp, false);
  for (const auto& o : selected_btns)
    if (platform::Button* b = buttonOf(o)) b->setEnabled(true);
  for (const auto& t : ticks) setActive(t, false);
  for (const auto& image : selected_images) setActive(image, false);
  counter = 0;
  setActive(tick_btn, false);
}
