/*
 * Puts each pop-up picker on the same hand-built panel, feeds it a table of presses and compares
 * what is shown and what can still be pressed after every one. The states are read as strings of
 * four digits, one digit per slot. Each press starts from what the earlier ones left, so the order
 * of the steps in a table is part of the test.
 */
#include "activities/pop_up_pickers.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "support/test_world.h"

using namespace platform;
using namespace testing_support;

namespace {

// A panel with four buttons, a picture for each (hidden), and the bowl's ticks and confirm button.
struct Pickers : ::testing::Test {
  Pickers() {
    auto batch = World::ActivationBatch(tw.world());
    panel = &tw->createObject("Panel");
    for (int i = 0; i < 4; ++i) {
      GameObject& b = tw->createObject("Button" + std::to_string(i), &panel->transform());
      buttons.push_back(&b.addComponent<Button>());
      btns.emplace_back(b);
      images.emplace_back(hidden("Image" + std::to_string(i)));
      ticks.emplace_back(hidden("Tick" + std::to_string(i)));
    }
    tick = &hidden("Confirm");
  }
  GameObject& hidden(const std::string& name) {
    GameObject& o = tw->createObject(name, &panel->transform());
    o.setActive(false);
    return o;
  }
  // Digit i stands for object i, so "0010" means only the third is active. It reads the object's
  // own flag, so the answer still holds after the panel around it has been hidden.
  static std::string on(const std::vector<Ref<GameObject>>& list) {
    std::string out;
    for (const auto& o : list) out += o->activeSelf() ? '1' : '0';
    return out;
  }
  // A button counts as pressable only when it is both enabled and interactable; a picker may
  // switch off either one and the digit becomes 0.
  std::string pressable() const {
    std::string out;
    for (const Button* b : buttons) out += b->enabled() && b->interactable ? '1' : '0';
    return out;
  }

  // Declared before the references so that it is destroyed after them; the raw pointers also point
  // into objects created through it.
  TestWorld tw;
  GameObject* panel = nullptr;
  GameObject* tick = nullptr;
  std::vector<Button*> buttons;
  std::vector<Ref<GameObject>> btns, images, ticks;
};

}  // namespace

TEST_F(Pickers, OneOfManyShowsOnlyThePressedPictureAndKeepsOnlyItsButtonPressed) {
  auto& picker = panel->addComponent<PopUp_Handler>();
  picker.selected_btns = btns;
  picker.selected_images = images;
  picker.popUp = *panel;
  struct Step {
    int press;
    std::string images, pressable;
  };
  // Going from 2 to 0 must hide picture 2 and free button 2 again. Pressing 0 twice changes
  // nothing, and 7 is outside the four buttons, so it leaves the state alone and only logs.
  for (const Step& s :
       {Step{2, "0010", "1101"}, Step{0, "1000", "0111"}, Step{0, "1000", "0111"}, Step{7, "1000", "0111"}}) {
    SCOPED_TRACE(s.press);
    picker.ButtonPressed(s.press);
    EXPECT_EQ(on(images), s.images);
    EXPECT_EQ(pressable(), s.pressable);
  }
  EXPECT_TRUE(tw.logged("PopUp_Handler on 'Panel' has no button 7"));
  // Picture 0 is still showing from the last valid press and tick 0 has never been shown, so
  // OpenBook has to change both for the checks to pass.
  picker.close = *ticks[0];
  picker.open = *images[0];
  picker.OpenBook();
  EXPECT_TRUE(ticks[0]->activeSelf());
  EXPECT_FALSE(images[0]->activeSelf());
  picker.TickPressed();
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(Pickers, TheBowlConfirmsAfterFourIngredientsAndEmptiesForNextTime) {
  auto& bowl = panel->addComponent<BowlHandler>();
  bowl.selected_btns = btns;
  bowl.selected_images = images;
  bowl.ticks = ticks;
  bowl.popUp = *panel;
  bowl.tick_btn = *tick;
  struct Step {
    int press;
    std::string chosen, pressable;
    bool confirmShown;
  };
  // Here the presses add up instead of replacing each other: "0100", "0101", "1101", "1111". The
  // confirm button must stay hidden through the first three and appear with the fourth.
  for (const Step& s : {Step{1, "0100", "1011", false}, Step{3, "0101", "1010", false},
                        Step{0, "1101", "0010", false}, Step{2, "1111", "0000", true}}) {
    SCOPED_TRACE(s.press);
    bowl.ButtonPressed(s.press);
    EXPECT_EQ(on(images), s.chosen);
    EXPECT_EQ(on(ticks), s.chosen);
    EXPECT_EQ(pressable(), s.pressable);
    EXPECT_EQ(tick->activeSelf(), s.confirmShown);
  }
  bowl.TickPressed();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(on(images), "0000");
  EXPECT_EQ(on(ticks), "0000");
  EXPECT_EQ(pressable(), "1111");
  EXPECT_FALSE(tick->activeSelf());
  EXPECT_EQ(bowl.counter, 0);
  bowl.ButtonPressed(-1);  // not one of its buttons: nothing counts
  EXPECT_EQ(bowl.counter, 0);
}
