/*
 * Times an eyelid's blinks by sampling, frame by frame, whether its renderer is enabled: shown
 * means the eye is closed. One test measures delays between 2 and 4 seconds over a minute; the
 * other uses a fixed delay on a UI image and expects a script with neither mode set to change
 * nothing.
 */
#include "world/eye_script.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

namespace {
// Lengths (seconds) of the spells the eyelid stayed shown (closed) and hidden (open), in a minute.
struct Spells {
  std::vector<double> closed, open;
};

template <class Lid>
Spells watch(TestWorld& tw, const Lid& lid) {
  Spells spells;
  bool shown = lid.enabled();
  double since = tw->time().time;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    tw.frames(1);
    if (lid.enabled() == shown) continue;
    const double now = tw->time().time;
    (shown ? spells.closed : spells.open).push_back(now - since);
    // Updated after the spell is stored, since the old state says which list it belongs to. A
    // spell still running at the end is left out.
    shown = lid.enabled();
    since = now;
  }
  return spells;
}
}  // namespace

TEST(EyeScript, AnEyeClosesEveryTwoToFourSecondsForAQuarterOfASecond) {
  TestWorld tw;
  auto& lid = tw->createObject("EyeLid");
  auto& sprite = lid.addComponent<SpriteRenderer>();
  auto& eye = lid.addComponent<EyeScript>();
  eye.minDelay = 2;
  eye.maxDelay = 4;
  eye.IsSpriteRendererBased = true;
  const Spells spells = watch(tw, sprite);
  // Even the longest cycle, 4 + 0.25 seconds plus a little frame delay, fits about 14 times into a
  // minute.
  ASSERT_GE(spells.closed.size(), 12u);
  const double frame = 1.0 / 60;
  // The eye opens in its first frame; every spell after that is whole.
  for (size_t i = 1; i < spells.closed.size(); ++i) EXPECT_NEAR(spells.closed[i], 0.25, frame + 1e-9);
  for (size_t i = 0; i < spells.open.size(); ++i) {
    EXPECT_GE(spells.open[i], 2 - 1e-9);
    EXPECT_LE(spells.open[i], 4 + frame + 1e-9);
  }
}

TEST(EyeScript, AUiEyelidBlinksTooAndAnUnmarkedOneIsLeftAlone) {
  TestWorld tw;
  tw->createObject("Canvas").addComponent<Canvas>();
  auto& lid = tw->createObject("EyeLid", &tw->find("Canvas")->transform());
  auto& image = lid.addComponent<Image>();
  auto& eye = lid.addComponent<EyeScript>();
  // Equal limits fix the delay at 1 second. The lid is then shown from about 1 to 1.25, so 1.1
  // falls inside the blink and 1.4 after it.
  eye.minDelay = eye.maxDelay = 1;
  eye.IsImageBased = true;
  auto& other = tw->createObject("Other");
  auto& otherSprite = other.addComponent<SpriteRenderer>();
  other.addComponent<EyeScript>();
  tw.frames(1);
  EXPECT_FALSE(image.enabled());
  tw.seconds(1.1);
  EXPECT_TRUE(image.enabled());
  tw.seconds(0.3);
  EXPECT_FALSE(image.enabled());
  EXPECT_TRUE(otherSprite.enabled());
}
