/*
 * Checks how a slider turns touch positions into values and how it places its handle and fill. The
 * first test runs one slider through several ranges and directions and records the change
 * notifications; the second grabs the handle off its centre. The track is 1000 px wide from x 460,
 * so a pixel is a thousandth of the range.
 */
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui_screen.h"

using platform::AxisDirection;
using platform::GameObject;
using platform::RectTransform;

// Named like the component, which is therefore spelled platform::Slider in the tests.
class Slider : public UiScreen {};

TEST_F(Slider, SliderFollowsTheFingerAlongItsTrack) {
  GameObject& o = element("slider", {0, 0}, {1000, 20});  // track x 460..1460
  platform::Slider& slider = o.addComponent<platform::Slider>();
  std::vector<float> changes;
  slider.onValueChanged.push_back([&](float v) { changes.push_back(v); });
  struct Case {
    const char* name;
    float min, max;
    bool whole;
    AxisDirection direction;
    // The range case maps 960, halfway along the track, to 0 between -1 and 1. In the first case
    // 1600 lies past the track's end and is held at 1.
    float pressX, dragX, afterPress, afterDrag;
  } cases[] = {
      {"0..1", 0, 1, false, AxisDirection::LeftToRight, 710, 1600, 0.25f, 1},
      {"whole numbers", 0, 10, true, AxisDirection::LeftToRight, 830, 500, 4, 0},
      {"right to left", 0, 1, false, AxisDirection::RightToLeft, 710, 1210, 0.75f, 0.25f},
      {"range", -1, 1, false, AxisDirection::LeftToRight, 960, 1460, 0, 1},
  };
  for (const Case& c : cases) {
    slider.minValue = c.min;
    slider.maxValue = c.max;
    slider.wholeNumbers = c.whole;
    slider.direction = c.direction;
    // Set after the limits, so that the start value belongs to the new range, and silently, so
    // that it is not recorded as a change.
    slider.setValueWithoutNotify(c.min);
    press({c.pressX, 540});
    EXPECT_NEAR(slider.value(), c.afterPress, 1e-5) << c.name;
    moveTo({c.dragX, 700});  // leaving the slider vertically does not matter
    EXPECT_NEAR(slider.value(), c.afterDrag, 1e-5) << c.name;
    release();
  }
  EXPECT_EQ(changes.size(), 8u);
  EXPECT_FLOAT_EQ(changes.front(), 0.25f);

  // Not interactable: no change.
  slider.interactable = false;
  changes.clear();
  tap({1000, 540});
  EXPECT_TRUE(changes.empty());
}

TEST_F(Slider, SliderHandleKeepsItsGripAndLaysOutTheFill) {
  GameObject& o = element("slider", {0, 0}, {1000, 20});
  platform::Slider& slider = o.addComponent<platform::Slider>();
  GameObject& area = element("handle area", {0, 0}, {0, 0}, &o.transform(), false);
  auto& areaRt = *area.getComponent<RectTransform>();
  areaRt.anchorMin = {0, 0};
  areaRt.anchorMax = {1, 1};
  slider.handleRect = element("handle", {0, 0}, {40, 40}, &area.transform()).getComponent<RectTransform>();
  slider.fillRect = element("fill", {0, 0}, {0, 0}, &o.transform()).getComponent<RectTransform>();
  slider.setValue(0.5f);
  // No frame has run since setValue, so the layout of fill and handle must not wait for one.
  EXPECT_EQ(slider.fillRect->anchorMax.x, 0.5f);
  EXPECT_EQ(slider.handleRect->screenRect().center().x, 960);
  press({970, 540});  // on the handle, 10 px right of its centre
  // The 10 px between finger and handle centre are kept, so the value does not jump to 0.51.
  EXPECT_FLOAT_EQ(slider.value(), 0.5f);
  moveTo({1070, 540});
  EXPECT_FLOAT_EQ(slider.value(), 0.6f);
  EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, 0.6f);
  EXPECT_FLOAT_EQ(slider.handleRect->screenRect().center().x, 1060);
  release();
}
