/*
 * Checks that tweens and animator tracks change sprite and camera properties over time and end on
 * exact values. Each test starts the motion, advances frames at 60 to the second, and reads the
 * properties back.
 */
#include "platform/render_tweens.h"

#include <gtest/gtest.h>

#include "platform/animator.h"
#include "render_helpers.h"
#include "support/test_world.h"

using namespace platform;
using testing_support::TestWorld;

TEST(RenderTweens, SpriteColourAlphaAndCameraSizeReachTheirEndsAndDieWithTheirTarget) {
  TestWorld tw;
  auto& r = sprite(tw.world(), "ball", "Default", 0);
  Camera& cam = camera(tw.world());
  r.color = {1, 1, 1, 1};
  tweens::colorTo(r, {0, 0.5f, 1, 0.5f}, 0.5f);
  tweens::orthoSizeTo(cam, 8, 0.5f);
  // Halfway through; the alpha check allows any easing.
  tw.frames(15);
  EXPECT_GT(r.color.a, 0.5f);
  EXPECT_LT(r.color.a, 1.0f);
  tw.frames(15);
  EXPECT_EQ(r.color, (Color{0, 0.5f, 1, 0.5f}));
  EXPECT_EQ(cam.orthographicSize, 8);

  tweens::fadeTo(r, 0, 1);
  tw.frames(60);
  // The fade leaves red, green and blue as the first tween set them.
  EXPECT_EQ(r.color, (Color{0, 0.5f, 1, 0}));

  tweens::fadeTo(r, 1, 1);
  tw.frames(10);
  // The fade has 50 frames left, fewer than the 60 run next.
  tw->destroy(r.gameObject());
  tw.frames(60);  // the tween dies with its sprite, quietly
  EXPECT_FALSE(tw->tweens().isTweening(cam));
  EXPECT_EQ(tw->tweens().activeCount(), 0);
}

TEST(RenderTweens, AnimatorTracksDriveTheSpriteColour) {
  TestWorld tw;
  World& w = tw.world();
  Animator* animator;
  SpriteRenderer* r;
  {
    // Held open until the animator has its controller.
    World::ActivationBatch batch(w);
    r = &sprite(w, "lamp", "Default", 0);
    animator = &r->gameObject().addComponent<Animator>();
    auto clip = std::make_shared<AnimationClip>(
        AnimationClip{.name = "Glow",
                      .length = 1,
                      .tracks = {{.property = "SpriteRenderer.color.a", .keys = {{0, 1}, {1, 0}}},
                                 {.property = "SpriteRenderer.color.g", .keys = {{0, 0.2f}}}}});
    animator->controller = std::make_shared<AnimatorController>(AnimatorController{.clips = {clip}});
  }
  animator->play("Glow");
  tw.frames(30);
  // One second from 1 to 0, sampled halfway; green's single key stays constant.
  EXPECT_NEAR(r->color.a, 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(r->color.g, 0.2f);
  animator->rebind();  // back to the default pose read at bind time
  EXPECT_EQ(r->color, Color::white());
  EXPECT_TRUE(tw.logLines().empty());
}
