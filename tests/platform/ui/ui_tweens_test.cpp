/*
 * Runs tweens on images, texts and sliders and checks them midway, after their end and after their
 * target is destroyed. The fixture supplies the elements and the simulated time; a test starts the
 * tweens, lets time pass and reads the component's own fields.
 */
#include "platform/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "ui_screen.h"

using namespace platform;

class UiTweens : public UiScreen {};

TEST_F(UiTweens, TweensDriveGraphicsAndSlidersAndDieWithTheirTarget) {
  Image& image = *element("image", {0, 0}, {10, 10}).getComponent<Image>();
  image.color = {1, 0, 0, 1};
  tweens::fadeTo(image, 0, 1);
  tweens::fillAmountTo(image, 0.25f, 1);
  Text& text = element("label", {0, 0}, {10, 10}, nullptr, false).addComponent<Text>();
  text.color = {1, 1, 1, 1};
  tweens::colorTo(text, {0, 0, 1, 1}, 1);
  Slider& slider = element("slider", {0, 0}, {10, 10}).addComponent<Slider>();
  std::vector<float> values;
  slider.onValueChanged.push_back([&](float v) { values.push_back(v); });
  tweens::valueTo(slider, 1, 1);
  // Half of the one-second duration; strict bounds show that the values are moving without fixing
  // the curve.
  tw.seconds(0.5);
  EXPECT_GT(image.color.a, 0);
  EXPECT_LT(image.color.a, 1);
  EXPECT_GT(image.fillAmount, 0.25f);
  EXPECT_LT(image.fillAmount, 1);
  EXPECT_GT(text.color.b, 0);
  EXPECT_LT(text.color.r, 1);
  EXPECT_GT(slider.value(), 0);
  EXPECT_FALSE(values.empty());
  // Brings the total to 1.1 s, past the end, so the exact target values are due, and the slider's
  // last notification must be 1.
  tw.seconds(0.6);
  EXPECT_EQ(image.color, (Color{1, 0, 0, 0}));
  EXPECT_EQ(image.fillAmount, 0.25f);
  EXPECT_EQ(text.color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(slider.value(), 1);
  EXPECT_EQ(values.back(), 1);
  // The component is the target.
  tweens::fadeTo(image, 1, 1);
  EXPECT_EQ(tw->tweens().killAll(image), 1);

  // A target destroyed mid-tween takes its tween with it (AddressSanitizer watches this).
  GameObject& doomed = element("doomed", {0, 0}, {10, 10});
  tweens::colorTo(*doomed.getComponent<Image>(), Color::clear(), 1);
  // A few frames get the tween under way, so that the destruction interrupts it.
  tw.frames(5);
  tw->destroy(doomed);
  tw.seconds(1.5);
  EXPECT_TRUE(tw.logLines().empty());
}
