/*
 * Checks the canvas scale factor over screen sizes and match values, using a stretched element to
 * confirm that the layout still fills the screen.
 */
#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include <string>

#include "ui_screen.h"

using platform::GameObject;
using platform::RectTransform;

class Canvas : public UiScreen {};

TEST_F(Canvas, CanvasScalesWithScreenSize) {
  GameObject& full = element("full", {0, 0}, {0, 0});
  auto& rt = *full.getComponent<RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  struct Case {
    int width, height;
    // A match of 0 takes the width ratio and 1 the height ratio; between them their logarithms are
    // blended.
    float match, scale;
  } cases[] = {
      {1920, 1080, 0.5f, 1},          {1280, 720, 0.5f, 2.0f / 3},
      {1024, 768, 0.5f, 0.6158f},  // 2^((log2(1024/1920) + log2(768/1080)) / 2)
      {1024, 768, 0, 1024.0f / 1920}, {1024, 768, 1, 768.0f / 1080},
  };
  for (const Case& c : cases) {
    tw->screen() = {c.width, c.height};
    canvas->matchWidthOrHeight = c.match;
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4) << what;
    // A stretched element covers the screen whatever the scale.
    expectRect(rt.screenRect(), {0, 0}, {static_cast<float>(c.width), static_cast<float>(c.height)}, what);
  }
  // With no screen size the ratios are 0 and have no finite logarithm, so the factor must be 1.
  tw->screen() = {0, 0};
  EXPECT_EQ(canvas->scaleFactor(), 1);
}
