/*
 * Plays the real billiards scene through touch input, a frame at a time, and reads the outcome
 * from the cue ball, the score texts, the recorded sounds and the log. A press on the cue ball
 * starts aiming, a drag fills the power bar, and the release turns the drag into a push. Potting
 * is done by placing a ball at a pocket and letting physics report it, which drives the scores,
 * the turn and, after the last ball, the completion pop-up. Tests build a fresh Billiards for each
 * case, because turn, scores and rack carry over from shot to shot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/mob_ads_network.h"
#include "core/named_scene.h"
#include "minigames/billiards/balls_check.h"
#include "minigames/billiards/new_behaviour_script.h"
#include "minigames/billiards/respawnd.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics/rigidbody3d.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "support/test_world.h"

using platform::Vec2;
using platform::Vec3;
using testing_support::TestWorld;

namespace {

// The real billiards scene, with the ad mediator that lives on from the main menu.
struct Billiards {
  Billiards() {
    {
      // The inner scope ends the batch before the billiards scene is loaded. The ads object is
      // marked as surviving first, or the load would not leave it in place for the end of the
      // game.
      platform::World::ActivationBatch batch(tw.world());
      auto& ads = tw->createObject("MobAdsNetwork");
      tw->markSurvivesSceneLoad(ads);
      ads.addComponent<MobAdsNetwork>();
    }
    EXPECT_TRUE(tw->loadSceneNow(NewBehaviourScript::kScene));
    cue = *tw->findObjectOfType<NewBehaviourScript>();
    pocket = *tw->findObjectOfType<respawnd>();
    tw.frames(2);
  }
  platform::GameObject& cueBall() { return cue->gameObject(); }
  Vec2 cueOnScreen() {
    const Vec3 p = platform::Camera::main()->worldToScreenPoint(cueBall().transform().position());
    return {p.x, p.y};
  }
  float bar() { return cue->slider->value(); }
  void press(Vec2 at) {
    tw->input().touchDown(0, at);
    tw.frames();
  }
  void dragTo(Vec2 to) {
    tw->input().touchMove(0, to);
    tw.frames();
  }
  void release() {
    tw->input().touchUp(0);
    tw.frames();
  }
  // Drops the ball into the first pocket and lets the physics find it there.
  void pot(platform::GameObject& ball) {
    ball.transform().setPosition(pocket->transform().position());
    tw.frames(2);
  }
  // Takes the first ball still in the rack. A potted ball leaves the rack, so repeated calls give
  // different balls; at least one must be left, as the child is not checked.
  platform::GameObject& objectBall() { return tw->find("Balls")->transform().child(0)->gameObject(); }
  std::string text(const char* name) { return tw->find(name)->getComponent<platform::Text>()->text; }
  platform::Color colour(const char* name) { return tw->find(name)->getComponent<platform::Text>()->color; }
  // Counts every start of the clip since the recording began, including sounds that have already
  // ended.
  int played(const std::string& clip) {
    int n = 0;
    for (const auto& s : tw->audio().recording()->starts()) n += s.clip == clip;
    return n;
  }
  // Position of the first log line with this prefix, or -1 if there is none. Comparing two
  // positions tells which event came first.
  int logIndex(const std::string& prefix) {
    const auto& lines = tw.logLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].starts_with(prefix)) return int(i);
    return -1;
  }

  // Declared before the two references, so the world is destroyed after them.
  TestWorld tw;
  platform::Ref<NewBehaviourScript> cue;
  platform::Ref<respawnd> pocket;
};

}  // namespace

TEST(Billiards, ADragBackFillsTheBarAndTheReleasePushesOppositeTurnedByTheYaw) {
  struct Case {
    float yaw;
    Vec2 drag;
    Vec3 push;  // direction on the table
  };
  // The push runs against the drag: at yaw 0 a drag to the right pushes towards -x and a drag up
  // towards -z. With the camera turned by 90 degrees, the same drag to the right pushes towards
  // +z.
  for (const Case& c :
       {Case{0, {200, 0}, {-1, 0, 0}}, Case{90, {200, 0}, {0, 0, 1}}, Case{0, {0, 200}, {0, 0, -1}}}) {
    SCOPED_TRACE(c.yaw);
    Billiards b;
    platform::Camera::main()->transform().setEulerAngles({90, c.yaw, 0});
    b.tw.frames();
    // Taken after the camera has turned, because the ball's place on the screen depends on the
    // camera.
    const Vec2 at = b.cueOnScreen();
    b.press(at);
    ASSERT_TRUE(b.cue->aiming());
    EXPECT_TRUE(b.cueBall().getComponent<Ball_Laser>()->enabled());
    b.dragTo(at + c.drag);
    b.tw.frames();
    EXPECT_NEAR(b.bar(), 50, 1e-3);
    // The aiming line runs along the shot, towards what the ball would meet first.
    EXPECT_LT(b.cueBall().getComponent<Ball_Laser>()->length(), 0);
    b.release();
    EXPECT_FALSE(b.cue->aiming());
    EXPECT_EQ(b.bar(), 0);
    EXPECT_FALSE(b.cueBall().getComponent<Ball_Laser>()->enabled());
    // The shot is two-dimensional: its y is the z direction on the table. A drag of 200 pixels
    // gives a force of 0.5 * power * 200, which is 100 times the power.
    const Vec2 shot = b.cue->lastShot();
    const Vec3 force{shot.x, 0, shot.y};
    EXPECT_NEAR(glm::length(force), 0.5f * b.cue->power * 200, 1e-2);
    EXPECT_GT(glm::dot(glm::normalize(force), c.push), 0.999f);
    b.tw.frames(2);
    const Vec3 v = b.cueBall().getComponent<platform::Rigidbody3D>()->velocity();
    EXPECT_GT(glm::dot(v, c.push), 1);
  }
}

TEST(Billiards, AReleaseAtThePressPointOrAPressOffTheBallPushesNothing) {
  Billiards b;
  const Vec2 at = b.cueOnScreen();
  b.press(at + Vec2{300, 0});  // on the cloth beside the ball
  EXPECT_FALSE(b.cue->aiming());
  b.release();
  b.press(at);
  ASSERT_TRUE(b.cue->aiming());
  b.release();
  EXPECT_EQ(b.cue->lastShot(), (Vec2{0, 0}));
  EXPECT_EQ(b.bar(), 0);
  // A few frames of physics, so that a push given by mistake would show up as speed.
  b.tw.frames(5);
  EXPECT_LT(glm::length(b.cueBall().getComponent<platform::Rigidbody3D>()->velocity()), 1e-3f);
}

TEST(Billiards, PottedBallsScoreAndPassTheTurnTheCueBallIsAFoulAndComesBack) {
  const platform::Color blue = respawnd::kToPlay, black = respawnd::kWaiting;
  struct Case {
    const char* pots;  // P an object ball, F the cue ball
    const char *score1, *score2;
    bool player1Turn;
  };
  // A potted object ball scores for the player whose turn it is and passes the turn; a foul does
  // neither. In PFP, player 1 scores, the cue ball leaves the turn with player 2, and player 2
  // scores, giving 1 to 1 with player 1 to play.
  for (const Case& c : {Case{"P", "1", "0", false}, Case{"PP", "1", "1", true}, Case{"F", "0", "0", true},
                        Case{"PFP", "1", "1", true}, Case{"PPP", "2", "1", false}}) {
    SCOPED_TRACE(c.pots);
    Billiards b;
    EXPECT_EQ(b.colour("Player1"), blue);
    for (const char* p = c.pots; *p; ++p) {
      if (*p == 'P') {
        b.pot(b.objectBall());
        continue;
      }
      b.pot(b.cueBall());
      // After a foul the cue ball must be back on its spot and at rest, without the speed it had
      // before.
      EXPECT_LT(glm::length(b.cueBall().transform().position() - respawnd::kCueSpot), 1e-4f);
      EXPECT_LT(glm::length(b.cueBall().getComponent<platform::Rigidbody3D>()->velocity()), 1e-3f);
    }
    EXPECT_EQ(b.text("Score1"), c.score1);
    EXPECT_EQ(b.text("Score2"), c.score2);
    EXPECT_EQ(b.cue->isPlayer1Turn, c.player1Turn);
    EXPECT_EQ(b.colour("Player1"), c.player1Turn ? blue : black);
    EXPECT_EQ(b.colour("Player2"), c.player1Turn ? black : blue);
    const std::string pots = c.pots;
    const auto balls = std::count(pots.begin(), pots.end(), 'P');
    EXPECT_EQ(b.played("plop") > 0, balls > 0);
    EXPECT_EQ(b.played("time_up") > 0, pots.find('F') != std::string::npos);
    EXPECT_EQ(b.tw->find("Balls")->transform().childCount(), 15 - int(balls));
  }
}

TEST(Billiards, ScoresStayWholeNumbersWhateverTheTextsWereMadeToShow) {
  Billiards b;
  // A score text that reads as no number (a translated or styled label) must not stop the count.
  b.tw->find("Score1")->getComponent<platform::Text>()->text = "Score: zero";
  // Player 1 pots the first and third ball and player 2 the second, so the scores must be 2 and 1
  // despite the label.
  b.pot(b.objectBall());
  b.pot(b.objectBall());
  b.pot(b.objectBall());
  EXPECT_EQ(b.text("Score1"), "2");
  EXPECT_EQ(b.text("Score2"), "1");
}

TEST(Billiards, TheLastBallBringsTheInterstitialThenCompleteAndThePopUpAfterTheDelay) {
  Billiards b;
  platform::Transform& rack = b.tw->find("Balls")->transform();
  // Empties the rack down to one ball without potting, so that neither scores nor turns change on
  // the way.
  while (rack.childCount() > 1) {
    b.tw->destroy(rack.child(0)->gameObject());
    b.tw.frames();
  }
  platform::GameObject* popUp = b.tw->find("CompletePopUp");
  EXPECT_EQ(popUp, nullptr);  // inactive objects are not found by name
  // Lines from loading the scene would disturb the positions and the count taken below.
  b.tw.clearLog();
  b.pot(b.objectBall());
  // Stops just short of the delay, then steps over it, which pins the completion to that moment.
  b.tw.seconds(Balls_check::kDelaySeconds - 0.1);
  EXPECT_EQ(b.logIndex("complete"), -1);
  b.tw.seconds(0.2);
  const int complete = b.logIndex("complete");
  ASSERT_GE(complete, 0);
  // The game ends within the first three minutes after launch, so the pacing holds the ad back.
  // Its log line still proves that the interstitial was asked for, and that this came before the
  // completion.
  const int interstitial = b.logIndex("Interstitial held back");
  EXPECT_GE(interstitial, 0);
  EXPECT_LT(interstitial, complete);
  EXPECT_TRUE(b.tw->findObjectOfType<Balls_check>()->is_complete);
  EXPECT_NE(b.tw->find("CompletePopUp"), nullptr);
  // Further frames with an empty rack must not report the completion again.
  b.tw.seconds(5);
  EXPECT_EQ(b.tw.countLogged("complete"), 1);
}

TEST(Billiards, ABreakClacksTheBallsAndTheCushions) {
  Billiards b;
  const Vec2 at = b.cueOnScreen();
  b.press(at);
  b.dragTo(at + Vec2{300, 0});
  b.release();
  b.tw.seconds(3);
  // More than two hits are required, so a single contact after the break is not enough.
  EXPECT_GT(b.played("thud"), 2);
}

TEST(Billiards, TheBackKeyGoesBackToTheGamesHubEvenWhileAiming) {
  Billiards b;
  // The touch is never released, so aiming is still under way when the key arrives.
  b.press(b.cueOnScreen());
  b.tw->input().keyDown(platform::Key::Back);
  b.tw.frames();
  b.tw->input().keyUp(platform::Key::Back);
  b.tw.seconds(3);
  EXPECT_EQ(b.tw->activeSceneName(), NamedScene::kGamesHub);
  EXPECT_NE(b.tw->find("BilliardsCard"), nullptr);
}
