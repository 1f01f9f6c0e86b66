/*
 * Gives UI tests a fixed screen, a root canvas and helpers that build elements and play touches. A
 * test creates its elements first and then sends touches; press, moveTo and release run one frame
 * after the event, so its effects can be checked right after the call. Fingers are told apart by
 * number, and finger 0 is the default.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/test_world.h"

// A 1920x1080 screen (one reference unit is one pixel) with one root canvas.
class UiScreen : public ::testing::Test {
 protected:
  UiScreen() {
    tw->screen() = {1920, 1080};
    canvas = &tw->createObject("Canvas").addComponent<platform::Canvas>();
  }

  // A centred element of the given size, at an offset from its container's centre.
  platform::GameObject& element(const std::string& name, platform::Vec2 offset, platform::Vec2 size,
                                platform::Transform* parent = nullptr, bool image = true) {
    // Later calls with the same parent give later siblings, which matters for what lies on top.
    platform::GameObject& o = tw->createObject(name, parent ? parent : &canvas->transform());
    auto& rt = o.addComponent<platform::RectTransform>();
    rt.anchoredPosition = offset;
    rt.sizeDelta = size;
    if (image) o.addComponent<platform::Image>();
    return o;
  }

  void press(platform::Vec2 p, int finger = 0) {
    tw->input().touchDown(finger, p);
    tw.frames(1);
  }
  void moveTo(platform::Vec2 p, int finger = 0) {
    tw->input().touchMove(finger, p);
    tw.frames(1);
  }
  void release(int finger = 0) {
    tw->input().touchUp(finger);
    tw.frames(1);
  }
  void tap(platform::Vec2 p) {
    press(p);
    release();
  }

  testing_support::TestWorld tw;
  platform::Canvas* canvas;
  const platform::Vec2 centre{960, 540};
};

// Defined in a header that several test sources can include, so it has to be inline to keep to the
// one-definition rule.
inline void expectRect(const platform::ScreenRect& r, platform::Vec2 min, platform::Vec2 size,
                       const std::string& what) {
  EXPECT_NEAR(r.min.x, min.x, 0.01) << what;
  EXPECT_NEAR(r.min.y, min.y, 0.01) << what;
  EXPECT_NEAR(r.size.x, size.x, 0.01) << what;
  EXPECT_NEAR(r.size.y, size.y, 0.01) << what;
}
