/*
 * Checks that the fader starts fully covering, clears at a steady rate, covers again when told
 * that a scene is leaving, and that the newest fader becomes the shared instance.
 */
#include "shell/screen_fader.h"

#include <gtest/gtest.h>

#include "platform/screen_fade.h"
#include "support/test_world.h"

using testing_support::TestWorld;

TEST(ScreenFader, StartsOpaqueClearsAndThickensAgainOnAFadeOut) {
  TestWorld tw;
  ScreenFader& fader = tw->createObject("Fader").addComponent<ScreenFader>();
  auto* fade = fader.gameObject().getComponent<platform::ScreenFade>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(ScreenFader::instance.get(), &fader);
  EXPECT_FLOAT_EQ(fade->level, 1);  // the first frame is already covered
  tw.seconds(0.5);
  // The cover changes by 0.8 a second, so half a second takes it from 1 to 0.6 and a full fade
  // needs 1.25 s.
  EXPECT_NEAR(fade->level, 1 - 0.8f * 0.5f, 0.01f);
  tw.seconds(1);
  EXPECT_FLOAT_EQ(fade->level, 0);
  // Turns the fade round: from 0, half a second at the same rate gives 0.4.
  fader.sceneLoaded(1);
  tw.seconds(0.5);
  EXPECT_NEAR(fade->level, 0.4f, 0.01f);
  // Two more seconds would add 1.6 and reach 2, so the level must stop at 1.
  tw.seconds(2);
  EXPECT_FLOAT_EQ(fade->level, 1);
  EXPECT_FLOAT_EQ(fader.level(), fade->level);
}

TEST(ScreenFader, TheLastCreatedIsTheInstance) {
  TestWorld tw;
  tw->createObject("First").addComponent<ScreenFader>();
  ScreenFader& second = tw->createObject("Second").addComponent<ScreenFader>();
  EXPECT_EQ(ScreenFader::instance.get(), &second);
}
