/*
 * Plays the claw machine in its real scene through steering, pausing, a catch, a miss and the last
 * toy. Each test builds a Claw, which loads the scene and finds its manager, then calls the button
 * handlers and lets game time run, since the claw moves only as frames pass. Outcomes are read
 * back from the scene's objects, the manager's toy lists, the recorded sounds and the names of the
 * scenes started.
 */
#include "minigames/claw/toys_catching_manager.h"

#include <gtest/gtest.h>

#include "ads/mob_ads_network.h"
#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// The real claw-machine scene, with the ad mediator that lives on from the main menu.
struct Claw {
  Claw() {
    {
      platform::World::ActivationBatch batch(tw.world());
      auto& ads = tw->createObject("MobAdsNetwork");
      // Without this mark the scene load below would take the mediator away, and the last test
      // needs it when Next asks for an interstitial.
      tw->markSurvivesSceneLoad(ads);
      ads.addComponent<MobAdsNetwork>();
    }
    // Listening starts before the load, so started[0] is the claw scene itself and a leave shows
    // from started[1] on.
    tw->addSceneStartedListener([this](const std::string& name) { started.push_back(name); });
    EXPECT_TRUE(tw->loadSceneNow(ToysCatchingManager::kScene));
    game = *tw->findObjectOfType<ToysCatchingManager>();
    tw.frames();
  }
  platform::Vec3 claw() { return game->claw->transform().position(); }
  // Holds a button until the claw is within 0.06 of x, then lets go. The loop has no time limit: x
  // must lie within the claw's reach, with the controls live and the game not paused.
  void putClawAt(float x) {
    game->BtnInput(x < claw().x ? "left" : "right");
    while (std::abs(claw().x - x) > 0.06f) tw.frames();
    game->BtnUp();
    tw.frames();
  }
  // Play, then long enough to open, drop, and lift or come back.
  void drop() {
    game->PlayBtn();
    tw.seconds(4);
  }
  bool lit(const char* picture) {
    return tw->find(picture)->getComponent<platform::SpriteRenderer>()->color == platform::Color::white();
  }
  // Counts every start of the clip, so a sound played twice counts as two even if the plays
  // overlap.
  int soundsNamed(const std::string& clip) {
    int n = 0;
    for (const auto& s : tw->audio().recording()->starts()) n += s.clip == clip;
    return n;
  }
  // Call this before the toy is caught: find() no longer returns a toy that is switched off.
  float toyX(const char* name) { return tw->find(name)->transform().position().x; }

  TestWorld tw;
  platform::Ref<ToysCatchingManager> game;
  std::vector<std::string> started;
};

}  // namespace

TEST(ToysCatchingManager, HeldButtonsStopTheClawAtItsLimits) {
  struct Case {
    const char* input;
    bool right;
  };
  for (const Case& c : {Case{"right", true}, Case{"left", false}}) {
    Claw t;
    const float y = t.claw().y;
    t.game->BtnInput(c.input);
    t.tw.seconds(10);
    EXPECT_FLOAT_EQ(t.claw().x, c.right ? t.game->maxX : t.game->minX) << c.input;
    EXPECT_FLOAT_EQ(t.claw().y, y);
    t.game->BtnUp();
    const float stopped = t.claw().x;
    t.game->BtnInput(c.right ? "left" : "right");
    t.tw.frames();
    t.game->BtnUp();
    const float after = t.claw().x;
    t.tw.seconds(1);
    EXPECT_NE(after, stopped) << "the other way moves at once";
    EXPECT_FLOAT_EQ(t.claw().x, after) << "releasing stops it at once";
  }
  Claw t;
  const float x = t.claw().x;
  t.game->BtnInput("up");
  t.tw.seconds(1);
  EXPECT_FLOAT_EQ(t.claw().x, x) << "any other text does nothing";
}

TEST(ToysCatchingManager, PausedGameIgnoresButtonsAndHoldsTheClaw) {
  Claw t;
  t.game->BtnInput("right");
  GameManager::gamePaused = true;
  // No frame has run since the press, so this is still the resting place; any movement during the
  // pause would show.
  const float x = t.claw().x;
  t.game->BtnUp();
  t.game->PlayBtn();
  t.tw.seconds(1);
  EXPECT_FLOAT_EQ(t.claw().x, x);
  EXPECT_TRUE(t.game->GoingRight()) << "a release during the pause keeps the direction";
  EXPECT_TRUE(t.game->ControlsLive());
  GameManager::gamePaused = false;
  t.tw.frames(2);
  EXPECT_GT(t.claw().x, x);
}

TEST(ToysCatchingManager, DropGrabsTheFirstToyInListOrderAndLightsItsPicture) {
  Claw t;
  // Two toys under the grabber: the second in the list is put beside the first.
  auto& second = t.game->toyToPick[1]->transform();
  const float x = t.toyX("Duck");
  second.setPosition({x + 0.3f, second.position().y, 0});
  t.putClawAt(x);
  t.game->PlayBtn();
  EXPECT_FALSE(t.game->ControlsLive());
  t.tw.seconds(0.6);
  EXPECT_TRUE(t.game->Grabbing() || t.game->Dropping());
  t.tw.seconds(4);
  EXPECT_FALSE(t.tw->find("Duck")) << "the caught toy is switched off";
  EXPECT_TRUE(t.lit("DuckPicture"));
  EXPECT_FALSE(t.lit("RobotPicture"));
  EXPECT_EQ(t.game->toyToPick.size(), 3u);
  EXPECT_EQ(t.game->toylist.size(), 3u);
  EXPECT_EQ(t.game->toyToPick[0]->name, "Robot");
  EXPECT_NEAR(t.claw().y, t.game->maxY, 1e-4) << "the claw stays at the top";
  EXPECT_NEAR(t.claw().x, x, 0.06f);
  EXPECT_TRUE(t.game->ControlsLive());
  EXPECT_EQ(t.soundsNamed("cheer"), 1);
}

TEST(ToysCatchingManager, MissReturnsTheClawToWherePlayWasPressed) {
  Claw t;
  const float between = (t.toyX("Duck") + t.toyX("Robot")) / 2;
  t.putClawAt(between);
  // Read after steering, because the claw may stop up to 0.06 from the midpoint while the return
  // is checked to 1e-4.
  const platform::Vec3 before = t.claw();
  t.game->PlayBtn();
  t.tw.seconds(2.5);
  EXPECT_FALSE(t.game->Dropping());
  t.tw.seconds(3);
  EXPECT_NEAR(t.claw().x, before.x, 1e-4);
  EXPECT_NEAR(t.claw().y, before.y, 1e-4);
  EXPECT_EQ(t.game->toyToPick.size(), 4u);
  EXPECT_TRUE(t.game->ControlsLive());
  // Steering goes on from where it came back to.
  t.game->BtnInput("right");
  t.tw.frames();
  EXPECT_GT(t.claw().x, before.x);
}

TEST(ToysCatchingManager, LastToyCelebratesTwiceAndNextLeavesForTheGamingRoom) {
  Claw t;
  for (const char* toy : {"Duck", "Robot", "Rocket", "Block"}) {
    t.putClawAt(t.toyX(toy));
    t.drop();
    ASSERT_FALSE(t.tw->find(toy)) << toy;
  }
  EXPECT_EQ(t.soundsNamed("cheer"), 5) << "four deliveries, the last one twice";
  EXPECT_TRUE(t.tw->find("NextButton"));
  EXPECT_FALSE(t.tw->find("BackButton"));
  EXPECT_FALSE(t.game->ControlsLive());
  // Clears the earlier lines so that only what Next logs can satisfy the search below.
  t.tw.clearLog();
  t.game->Next();
  t.game->Next();
  bool asked = false;
  // Leaving out the first letter matches the word with or without a capital.
  for (const auto& line : t.tw.logLines()) asked |= line.find("nterstitial") != std::string::npos;
  EXPECT_TRUE(asked) << "the interstitial is asked for at once";
  t.tw.seconds(0.7);
  EXPECT_EQ(t.started.size(), 1u);
  t.tw.seconds(12);
  // Stops the test here if a scene is missing, as the lines below index up to started[2].
  ASSERT_GE(t.started.size(), 3u);
  EXPECT_EQ(t.started[1], "LoadingScene");
  EXPECT_EQ(t.started[2], "4-Gaming Room");
  EXPECT_EQ(t.started.size(), 3u) << "one leave, however often Next is tapped";
}
