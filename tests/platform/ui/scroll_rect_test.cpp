/*
 * Drives a horizontal scroll list with simulated touches and checks where its content ends up on
 * screen. The fixture builds a view, a wider content and a button; the tests then press, move and
 * release through the UiScreen helpers, which run a frame after a touch event. Positions are
 * screen pixels: the view spans x 460 to 1460, so the content rests with its left edge at 460 and
 * has 3000 - 1000 = 2000 px to scroll.
 */
#include "platform/ui/scroll_rect.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/scrollbar.h"
#include "ui_screen.h"

using platform::Button;
using platform::GameObject;
using platform::RectTransform;
using platform::Scrollbar;
using platform::Vec2;

namespace {
// A horizontal list: a 1000x400 view with a 3000 wide content starting at its left edge, and a
// button at the content's left end.
struct ScrollList {
  platform::ScrollRect* scroll;
  RectTransform* content;
  Button* button;
  int clicks = 0;
};
}  // namespace

// The fixture shares its name with the component under test, so the component has to be written
// platform::ScrollRect and gets no using declaration.
class ScrollRect : public UiScreen {
 protected:
  ScrollRect() {
    GameObject& view = element("view", {0, 0}, {1000, 400});
    list.scroll = &view.addComponent<platform::ScrollRect>();
    list.scroll->vertical = false;
    GameObject& content = element("content", {0, 0}, {3000, 400}, &view.transform(), false);
    list.content = content.getComponent<RectTransform>();
    // With anchors and pivot on the left edge, an anchored x of 0 puts the content's left edge on
    // the view's.
    list.content->anchorMin = list.content->anchorMax = list.content->pivot = {0, 0.5f};
    list.scroll->content = list.content;
    GameObject& b = element("place", {100, 0}, {150, 150}, &content.transform());
    b.getComponent<RectTransform>()->anchorMin = b.getComponent<RectTransform>()->anchorMax = {0, 0.5f};
    list.button = &b.addComponent<Button>();
    list.button->onClick.push_back([this] { ++list.clicks; });
    tw.frames(1);
  }
  float contentLeft() const { return list.content->screenRect().min.x; }
  ScrollList list;
};

TEST_F(ScrollRect, DraggingMovesTheContentWithinBoundsAndGlides) {
  // The finger must travel the drag threshold first; from there the content follows it.
  press({960, 540});
  moveTo({955, 540});
  moveTo({940, 540});
  moveTo({740, 540});
  // Only the step from 940 to 740 moves the content, as the earlier travel is used up by the
  // threshold: 200 of 2000 px gives 0.1.
  EXPECT_EQ(contentLeft(), 460 - 200);
  EXPECT_NEAR(list.scroll->horizontalNormalizedPosition(), 0.1f, 1e-5);
  EXPECT_TRUE(list.scroll->dragging());
  release();
  EXPECT_LT(list.scroll->velocity.x, 0);
  tw.frames(10);
  const float glided = list.scroll->horizontalNormalizedPosition();
  EXPECT_GT(glided, 0.1f) << "glides on after release";
  tw.seconds(5);
  EXPECT_EQ(list.scroll->velocity.x, 0) << "and comes to rest";
  EXPECT_LE(list.scroll->horizontalNormalizedPosition(), 1);

  // Dragging right beyond the start leaves no gap.
  list.scroll->setHorizontalNormalizedPosition(0.05f);
  // At 0.05 the content starts at x 360 and the button covers 385 to 535, so this press lands on
  // it. The drag then goes far beyond the 100 px left to the start.
  press({500, 540});
  moveTo({520, 540});
  moveTo({1400, 540});
  EXPECT_EQ(contentLeft(), 460);
  EXPECT_EQ(list.scroll->horizontalNormalizedPosition(), 0);
  EXPECT_EQ(list.content->anchoredPosition.y, 0) << "vertical is off";
  release();
  EXPECT_EQ(list.clicks, 0);
}

TEST_F(ScrollRect, ButtonsInTheListTapButDoNotClickWhenDragged) {
  const Vec2 onButton{460 + 100, 540};
  tap(onButton);
  EXPECT_EQ(list.clicks, 1);
  press(onButton);
  moveTo(onButton + Vec2{-30, 0});
  moveTo(onButton + Vec2{-60, 0});  // the list moved along: the finger is over the button again
  EXPECT_EQ(tw->eventSystem().raycastTop(onButton + Vec2{-60, 0}), &list.button->gameObject());
  release();
  EXPECT_EQ(list.clicks, 1);
  EXPECT_LT(contentLeft(), 460);
}

TEST_F(ScrollRect, ScrollbarAndListStayInStep) {
  GameObject& barObject = element("bar", {0, -300}, {1000, 20});
  Scrollbar& bar = barObject.addComponent<Scrollbar>();
  bar.handleRect = element("handle", {0, 0}, {0, 0}, &barObject.transform()).getComponent<RectTransform>();
  list.scroll->horizontalScrollbar = bar;
  std::vector<Vec2> changes;
  list.scroll->onValueChanged.push_back([&](Vec2 n) { changes.push_back(n); });
  bar.setValue(0.5f);
  tw.frames(1);
  EXPECT_NEAR(list.scroll->horizontalNormalizedPosition(), 0.5f, 1e-5);
  EXPECT_NEAR(contentLeft(), 460 - 1000, 1e-3);
  // The view shows 1000 / 3000 of the content, which leaves the handle 2/3 of the bar to travel;
  // at value 0.5 it starts at 1/3.
  EXPECT_NEAR(bar.size(), 1.0f / 3, 1e-5);
  EXPECT_NEAR(bar.handleRect->anchorMin.x, 0.5f * (2.0f / 3), 1e-5);
  ASSERT_EQ(changes.size(), 1u);
  // Stepping the bar by code moves the list every frame, exactly.
  for (int i = 0; i < 50; ++i) {
    // Reading the value back lets any rounding by the list's own update add up over the 50 steps
    // of 20 px.
    bar.setValue(bar.value() + 0.01f);
    tw.frames(1);
  }
  EXPECT_NEAR(bar.value(), 1, 1e-4);
  EXPECT_NEAR(list.scroll->horizontalNormalizedPosition(), 1, 1e-4);
  // Dragging the list moves the bar.
  list.scroll->setHorizontalNormalizedPosition(0);
  tw.frames(1);
  EXPECT_NEAR(bar.value(), 0, 1e-5);
}
