/*
 * Checks that a trigger reports a press on its element and the release even after the pointer has
 * left it, and neither once its image is no raycast target.
 */
#include "platform/ui/event_trigger.h"

#include <gtest/gtest.h>

#include <string>

#include "ui_screen.h"

using platform::GameObject;
using platform::Image;

class EventTrigger : public UiScreen {};

TEST_F(EventTrigger, EventTriggerRunsOnPressAndOnReleaseAnywhere) {
  GameObject& o = element("right", {0, 0}, {200, 200});
  platform::EventTrigger& trigger = o.addComponent<platform::EventTrigger>();
  std::string journal;
  trigger.onPointerDownActions.push_back([&] { journal += "down "; });
  trigger.onPointerUpActions.push_back([&] { journal += "up "; });
  press(centre);
  EXPECT_EQ(journal, "down ");
  moveTo({10, 10});
  release();
  EXPECT_EQ(journal, "down up ");
  // Only while its image is a raycast target.
  o.getComponent<Image>()->raycastTarget = false;
  tap(centre);
  // The journal is never cleared, so unchanged text means the tap added nothing.
  EXPECT_EQ(journal, "down up ");
}
