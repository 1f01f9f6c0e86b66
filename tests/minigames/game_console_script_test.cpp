/*
 * Plays the real bird-shooting scene and checks the clock, the shots, the aim, the pop-ups and the
 * ways out. The fixture loads the scene, lets a test change fields before the first frame, and
 * then feeds input through the platform's buttons, axes, touches and keys. Most checks first wait
 * out the intro, since shots and steering count only in play. Results are read from the script,
 * from the texts on screen and from what the world recorded: sounds, log lines, vibrations and
 * scene starts.
 */
#include "minigames/birds/game_console_script.h"

#include <gtest/gtest.h>

#include "ads/mob_ads_network.h"
#include "core/game_manager.h"
#include "core/named_scene.h"
#include "platform/animator.h"
#include "platform/app_services.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/virtual_controls.h"
#include "platform/world.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

constexpr double kIntro = 8;  // two intro texts of 4 s each

// The real bird-shooting scene. `configure` changes the game's fields before its first frame. The
// mediator (its banner takes the touches at the bottom of the screen) is left out for finger tests.
struct Birds {
  enum class Ads { Mediator, None };
  explicit Birds(const std::function<void(GameConsoleScript&)>& configure = {}, Ads ads = Ads::Mediator) {
    if (ads == Ads::Mediator) {
      // The ad mediator lives on from the main menu; the game asks it for interstitials.
      platform::World::ActivationBatch batch(tw.world());
      // This local hides the parameter of the same name, which has already been tested. The object
      // must exist before the game scene is loaded, and the survival mark is what carries it
      // through that load.
      auto& ads = tw->createObject("MobAdsNetwork");
      tw->markSurvivesSceneLoad(ads);
      ads.addComponent<MobAdsNetwork>();
    }
    tw->addSceneStartedListener([this](const std::string& name) { started.push_back(name); });
    EXPECT_TRUE(tw->loadSceneNow(GameConsoleScript::kScene));
    game = *tw->findObjectOfType<GameConsoleScript>();
    // The script exists by now but has not had a frame, so values set here are the ones its first
    // frame works with.
    if (configure) configure(*game);
    tw.frames();
  }
  // The birds stop flying and sit where a test puts them.
  void holdBird(const std::string& name, platform::Vec3 at) {
    auto* bird = tw->find(name);
    // The flight is animated; with the animator left on, the bird could be moved away from the
    // position set next.
    bird->getComponent<platform::Animator>()->setEnabled(false);
    bird->transform().setPosition(at);
  }
  void holdAllBirds() {
    float x = -6;
    // x is raised before it is used, so the five birds sit at -3.5, -1, 1.5, 4 and 6.5, far enough
    // apart that an aim on one does not touch its neighbour.
    for (auto& bird : game->clouds) holdBird(bird->name, {x += 2.5f, 2, 0});
  }
  // A press of the Shoot button with the aim put at `at` just before.
  void shootAt(platform::Vec3 at) {
    // The button is down for one frame and up for the next, so that two calls in a row are two
    // separate presses. A call therefore takes two frames of game time.
    game->aimObject->gameObject().transform().setPosition(at);
    tw->input().setButton("Shoot", true);
    tw.frames();
    tw->input().setButton("Shoot", false);
    tw.frames();
  }
  std::string textOf(const char* name) { return tw->find(name)->getComponent<platform::Text>()->text; }
  platform::Vec3 aim() { return game->aimObject->gameObject().transform().position(); }
  platform::Button* popUpButton(platform::GameObject* root, int index) {
    return root->transform().child(1)->child(index)->gameObject().getComponent<platform::Button>();
  }
  // Counts starts since the world was made, so a test compares running totals, not the sounds of
  // its last step.
  int soundsNamed(const std::string& clip) {
    int n = 0;
    for (const auto& s : tw->audio().recording()->starts()) n += s.clip == clip;
    return n;
  }
  double firstTimeOf(const std::string& clip) {
    for (const auto& s : tw->audio().recording()->starts())
      if (s.clip == clip) return s.time;
    // -1 means the clip never started; check the count first, or a time difference taken from it
    // means nothing.
    return -1;
  }
  // The mediator answers every call here by holding the ad back (the launch's pacing).
  int interstitialCalls() const {
    int n = 0;
    // The count rests on the wording of this log line. If the wording changes the result is 0,
    // which breaks the tests that expect 1 but not those that expect 0.
    for (const auto& line : tw.logLines()) n += line.starts_with("Interstitial held back");
    return n;
  }
  platform::Vec2 onScreen(const char* name) {
    return tw->find(name)->getComponent<platform::RectTransform>()->screenRect().center();
  }

  TestWorld tw;
  platform::Ref<GameConsoleScript> game;
  std::vector<std::string> started;
};

}  // namespace

TEST(GameConsoleScript, ClockTextPutsALeadingZeroUnderTenSeconds) {
  struct Case {
    int minute, seconds;
    const char* text;
  };
  // 0:10 and 0:09 stand on either side of the padding; 1:00 and 12:05 show that minutes are not
  // padded.
  for (const Case& c : {Case{1, 0, "1:00"}, Case{0, 59, "0:59"}, Case{0, 10, "0:10"}, Case{0, 9, "0:09"},
                        Case{0, 0, "0:00"}, Case{2, 0, "2:00"}, Case{12, 5, "12:05"}})
    EXPECT_EQ(GameConsoleScript::ClockText(c.minute, c.seconds), c.text) << c.minute << " " << c.seconds;
}

TEST(GameConsoleScript, TheClockReadsOneMinuteInTheIntroAndTheGameIsOverAtZero) {
  Birds b;
  EXPECT_EQ(b.textOf("Timer"), "1:00");
  EXPECT_EQ(b.textOf("Score"), "0/50");
  b.tw.seconds(kIntro - 0.2);
  EXPECT_EQ(b.textOf("Timer"), "1:00");
  EXPECT_FALSE(b.game->Playing());
  EXPECT_FALSE(b.game->aimObject->gameObject().activeSelf());
  // Now 8.1 s in. The clock drops to 0:59 as play starts, not a second later, so one minute on the
  // clock lasts 59 s of play: 50 s on it reads 0:09, and 9 s after that it reads 0:00 and the game
  // is over.
  b.tw.seconds(0.3);
  EXPECT_EQ(b.textOf("Timer"), "0:59");
  EXPECT_TRUE(b.game->Playing());
  EXPECT_TRUE(b.game->aimObject->gameObject().activeSelf());
  b.tw.seconds(50);
  EXPECT_EQ(b.textOf("Timer"), "0:09");
  EXPECT_FALSE(b.game->Over());
  b.tw.seconds(9);
  EXPECT_EQ(b.textOf("Timer"), "0:00");
  EXPECT_TRUE(b.game->Over());
  EXPECT_FALSE(b.game->Playing());
  EXPECT_EQ(b.soundsNamed("time_up"), 1);
  // Birds that were not shot stay in the list and are only switched off, while a bird that is hit
  // leaves the list.
  for (auto& bird : b.game->clouds) EXPECT_FALSE(bird->activeSelf());
  EXPECT_FALSE(b.game->backButton->activeSelf());
  EXPECT_FALSE(b.game->joyStick->getComponent<platform::VirtualJoystick>()->useJoyStick);
  // The pop-up grows before its buttons answer, and the interstitial is asked for when grown.
  platform::GameObject* popUp = b.game->gameoverPopUp.get();
  EXPECT_TRUE(popUp->activeSelf());
  EXPECT_FALSE(b.popUpButton(popUp, 1)->interactable);
  EXPECT_EQ(b.interstitialCalls(), 0);
  b.tw.seconds(0.55);
  EXPECT_TRUE(b.popUpButton(popUp, 1)->interactable);
  EXPECT_TRUE(b.popUpButton(popUp, 2)->interactable);
  EXPECT_EQ(b.interstitialCalls(), 1);
  b.tw.seconds(5);
  EXPECT_EQ(b.textOf("Timer"), "0:00");  // the clock has stopped
}

TEST(GameConsoleScript, WithTwoMinutesTheClockGoesFromOneMinuteTo59Seconds) {
  Birds b([](GameConsoleScript& g) {
    // One intro text takes 4 s, so the 70 s below hold about 66 s of play. That is enough to pass
    // 0:58, reached 61 s into play, and well short of the end.
    g.maxMinute = 2;
    g.textToShow = {"Go!"};
  });
  EXPECT_EQ(b.textOf("Timer"), "2:00");
  std::vector<std::string> shown;
  for (int i = 0; i < 60 * 70; ++i) {
    b.tw.frames();
    // Only changes are kept, so neighbours in the list are successive readings of the clock, and
    // the search below fails if a reading is skipped or an extra one slips in between.
    if (shown.empty() || shown.back() != b.textOf("Timer")) shown.push_back(b.textOf("Timer"));
  }
  const std::vector<std::string> around{"1:01", "1:00", "0:59", "0:58"};
  EXPECT_NE(std::search(shown.begin(), shown.end(), around.begin(), around.end()), shown.end());
  for (const auto& t : shown) EXPECT_EQ(t.find(":60"), std::string::npos) << t;
  EXPECT_FALSE(b.game->Over());
}

TEST(GameConsoleScript, AHitScoresTenRemovesTheBirdAndBlocksShotsForTheDelay) {
  Birds b;
  b.holdAllBirds();
  b.tw.seconds(kIntro + 0.2);
  const platform::Vec3 first = b.game->clouds[1]->transform().position();
  // Position and name are copied because the hit removes this bird. The list then closes up, so
  // clouds[2] below is the bird that was at index 3.
  const std::string name = b.game->clouds[1]->name;
  b.shootAt(first);
  EXPECT_EQ(b.game->Score(), 10);
  EXPECT_EQ(b.textOf("Score"), "10/50");
  EXPECT_EQ(b.game->clouds.size(), 4u);
  EXPECT_EQ(b.tw->find(name), nullptr);
  EXPECT_EQ(b.soundsNamed("shot"), 1);
  EXPECT_TRUE(b.game->hitPS->isPlaying());
  EXPECT_EQ(b.game->hitPS->gameObject().transform().position(), first);
  // Blocked: another bird under the aim is not hit, and the press makes no sound either.
  b.shootAt(b.game->clouds[2]->transform().position());
  EXPECT_EQ(b.game->Score(), 10);
  EXPECT_EQ(b.soundsNamed("shot"), 1);
  // The block is timed from the hit; the refused press in between must not have prolonged it.
  b.tw.seconds(b.game->delayTimeForNextShoot);
  b.shootAt(b.game->clouds[2]->transform().position());
  EXPECT_EQ(b.game->Score(), 20);
  // A miss plays the shot and the next shot may follow at once.
  b.tw.seconds(0.6);
  // The birds sit at y = 2, so this point is clear of them.
  b.shootAt({0, -2.5f, 0});
  EXPECT_FALSE(b.game->ShootBlocked());
  b.shootAt(b.game->clouds[0]->transform().position());
  EXPECT_EQ(b.game->Score(), 30);
  // One for the first hit, none for the blocked press, then one each for the second hit, the miss
  // and the third hit.
  EXPECT_EQ(b.soundsNamed("shot"), 4);
}

TEST(GameConsoleScript, OfTwoBirdsUnderTheAimOnlyTheFirstInTheListIsHit) {
  Birds b;
  b.holdAllBirds();
  b.holdBird("BlueBird", {1, 1, 0});
  b.holdBird("RedBird", {1.3f, 1.2f, 0});
  b.tw.seconds(kIntro + 0.2);
  // The aim is nearer to BlueBird (about 0.14 away) than to RedBird (about 0.22), so the result
  // shows that list order decides, not distance.
  b.shootAt({1.1f, 1.1f, 0});
  EXPECT_EQ(b.game->Score(), 10);
  EXPECT_EQ(b.tw->find("RedBird"), nullptr);  // before BlueBird in the list
  EXPECT_NE(b.tw->find("BlueBird"), nullptr);
}

TEST(GameConsoleScript, TheDuckQuacksAFifthOfASecondAfterTheShot) {
  Birds b;
  b.holdAllBirds();
  b.tw.seconds(kIntro + 0.2);
  b.shootAt(b.tw->find("Duck")->transform().position());
  // The shot has used only two frames, much less than the delay.
  EXPECT_EQ(b.soundsNamed("quack"), 0);
  b.tw.seconds(0.25);
  ASSERT_EQ(b.soundsNamed("quack"), 1);
  // The times come from the recorded starts, so the check does not depend on how long the test
  // waited. The tolerance allows for the sound starting on a frame.
  EXPECT_NEAR(b.firstTimeOf("quack") - b.firstTimeOf("shot"), GameConsoleScript::kDuckSoundDelay, 0.02);
  // Other birds hit make no quack.
  b.tw.seconds(0.5);
  b.shootAt(b.game->clouds[0]->transform().position());
  b.tw.seconds(0.5);
  EXPECT_EQ(b.soundsNamed("quack"), 1);
}

TEST(GameConsoleScript, TheLastBirdWinsAtOnceWithTheWinPopUpAndAnInterstitial) {
  Birds b;
  b.holdAllBirds();
  b.tw.seconds(kIntro + 0.2);
  while (b.game->clouds.size() > 1) {
    b.shootAt(b.game->clouds[0]->transform().position());
    // Outlasts the block that follows a hit; without the wait the next press would be ignored and
    // the loop would take longer to empty the list.
    b.tw.seconds(0.6);
  }
  EXPECT_EQ(b.interstitialCalls(), 0);
  const std::string clock = b.textOf("Timer");
  b.shootAt(b.game->clouds[0]->transform().position());
  EXPECT_EQ(b.textOf("Score"), "50/50");
  EXPECT_TRUE(b.game->winPopUp->activeSelf());
  EXPECT_TRUE(b.popUpButton(b.game->winPopUp.get(), 1)->interactable);
  // Scale, live button and interstitial are all checked with no time passed since the shot, unlike
  // the game-over pop-up, which has to grow first.
  EXPECT_EQ(b.game->winPopUp->transform().child(1)->localScale().x, 1);  // no growth
  EXPECT_EQ(b.interstitialCalls(), 1);
  EXPECT_EQ(b.soundsNamed("cheer"), 1);
  EXPECT_EQ(b.tw->app().vibrationCount(), 1);
  EXPECT_FALSE(b.game->Playing());
  for (platform::GameObject* off : {b.game->joystickParent.get(), b.game->shootButton.get(),
                                    b.game->backButton.get(), &b.game->aimObject->gameObject()})
    EXPECT_FALSE(off->activeSelf()) << off->name;
  // The shared flag is still false right after this win; the win shows in the pop-up and the
  // score.
  EXPECT_FALSE(GameManager::miniGameComplete);
  b.tw.seconds(5);
  EXPECT_EQ(b.textOf("Timer"), clock);  // the clock stopped
  EXPECT_FALSE(b.game->Over());
  EXPECT_FALSE(b.game->gameoverPopUp->activeSelf());
}

TEST(GameConsoleScript, TheJoystickSteersTheAimInsideItsRectangleOnlyInPlay) {
  Birds b;
  auto& input = b.tw->input();
  input.setAxis("Horizontal", 1);
  b.tw.seconds(1);
  EXPECT_EQ(b.game->AimVelocity(), platform::Vec2(0, 0));  // the intro: nothing moves
  b.tw.seconds(kIntro);
  // The axis was still held when play began, so the aim has already moved. It is let go for a
  // frame so that the start position is read at rest.
  input.setAxis("Horizontal", 0);
  b.tw.frames();
  const platform::Vec3 start = b.aim();
  input.setAxis("Horizontal", 0.5f);
  input.setAxis("Vertical", -1);
  b.tw.seconds(0.5);
  EXPECT_EQ(b.game->AimVelocity(), platform::Vec2(0.5f, -1) * b.game->moveSpeed);
  // Half an axis for half a second gives 0.25 of moveSpeed; the full axis downward gives 0.5 of
  // it.
  EXPECT_NEAR(b.aim().x - start.x, 0.25f * b.game->moveSpeed, 0.15f);
  EXPECT_NEAR(b.aim().y - start.y, -0.5f * b.game->moveSpeed, 0.15f);
  // Held against the corner, the aim stays within one physics step of the rectangle.
  input.setAxis("Horizontal", 1);
  // Vertical is still -1 from above, so the aim is pushed into the corner of largest x and
  // smallest y.
  b.tw.seconds(5);
  const float step = b.game->moveSpeed * platform::Time::kFixedDelta + 1e-3f;
  EXPECT_NEAR(b.aim().x, b.game->maxAimX, step);
  EXPECT_NEAR(b.aim().y, b.game->minAimY, step);
  EXPECT_EQ(b.aim().z, 0);
}

TEST(GameConsoleScript, AFingerOnTheJoystickOrOnTheSkySteersTheAim) {
  Birds b({}, Birds::Ads::None);
  b.tw.seconds(kIntro + 0.2);
  auto& input = b.tw->input();
  // Dragged right on the joystick: its axis, then the aim, go right; lifted, both stop.
  const platform::Vec2 stick = b.onScreen("Joystick");
  input.touchDown(0, stick);
  b.tw.frames();
  // 200 pixels is far enough to bring the axis to its full value of 1.
  input.touchMove(0, stick + platform::Vec2(200, 0));
  b.tw.frames();
  EXPECT_FLOAT_EQ(input.axis("Horizontal"), 1);
  const float x = b.aim().x;
  b.tw.seconds(0.5);
  EXPECT_GT(b.aim().x, x + 1);
  input.touchUp(0);
  // The lift needs to pass through the axis to the aim's velocity before the aim is at rest; the
  // comparison that follows is exact.
  b.tw.frames(2);
  const platform::Vec3 stopped = b.aim();
  b.tw.seconds(0.3);
  EXPECT_EQ(b.aim(), stopped);
  // Held on the sky: the aim goes there and stays, without overshooting.
  auto* camera = platform::Camera::main(b.tw.world());
  const platform::Vec3 target{-3, 2, 0};
  input.touchDown(1, platform::Vec2(camera->worldToScreenPoint(target)));
  b.tw.seconds(3);
  EXPECT_NEAR(b.aim().x, target.x, 0.05f);
  EXPECT_NEAR(b.aim().y, target.y, 0.05f);
  // A second look while the finger is still down, to catch an aim that reaches the target and then
  // drifts or swings about it.
  b.tw.seconds(0.5);
  EXPECT_NEAR(b.aim().x, target.x, 0.05f);
  input.touchUp(1);
}

TEST(GameConsoleScript, WiringThatWouldStickTheGameIsMendedWithOneLine) {
  struct Case {
    const char* what;
    std::function<void(GameConsoleScript&)> configure;
    const char* line;
    const char* clock;  // at start
  };
  // Each case spoils one field. Without an intro, play starts in the fixture's single frame, so
  // the clock already reads 0:59. With a maximum of 45 the scores go 10, 20, 30, 40, 50, and the
  // fifth bird wins.
  const Case cases[] = {
      {"no clock", [](GameConsoleScript& g) { g.maxMinute = 0; },
       "error: GameConsoleScript: maxMinute 0 is below 1; the clock runs one minute", "1:00"},
      {"no intro", [](GameConsoleScript& g) { g.textToShow.clear(); },
       "error: GameConsoleScript: no intro text; play starts at once", "0:59"},
      {"odd score", [](GameConsoleScript& g) { g.maxScore = 45; },
       "error: GameConsoleScript: maxScore 45 is not a multiple of 10; reaching it or more wins", "1:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Birds b(c.configure);
    b.holdAllBirds();
    EXPECT_EQ(b.tw.countLogged(c.line), 1);
    EXPECT_EQ(b.textOf("Timer"), c.clock);
    // Every one of them still ends: by the clock, or by a win at 50 for 45.
    b.tw.seconds(kIntro + 0.2);
    // Five shots with their waits take little more than 3 s, so all three cases end here in a win.
    // The second condition stops the loop if the game ends with birds left.
    while (!b.game->clouds.empty() && b.game->Playing()) {
      b.shootAt(b.game->clouds[0]->transform().position());
      b.tw.seconds(0.6);
    }
    EXPECT_TRUE(b.game->winPopUp->activeSelf());
  }
  // The same bad clock with no shots at all: 8 s of intro and 59 s of play fit into the 68 s.
  Birds clockOut([](GameConsoleScript& g) { g.maxMinute = 0; });
  clockOut.tw.seconds(kIntro + 60);
  EXPECT_TRUE(clockOut.game->Over());
}

TEST(GameConsoleScript, ASwitchedOffBirdCannotBeHitWhileTheGameIsLeft) {
  Birds b;
  b.holdAllBirds();
  b.tw.seconds(kIntro + 0.2);
  // Copied before leaving. The shot comes straight after the back button, within the frames before
  // the scene changes, so the script can still be asked for its score.
  const platform::Vec3 at = b.game->clouds[0]->transform().position();
  b.game->BackButtonPressed();
  b.shootAt(at);
  EXPECT_EQ(b.game->Score(), 0);
}

TEST(GameConsoleScript, EveryWayOutLeavesOnceToWhereItShould) {
  struct Case {
    const char* what;
    bool fromHub;
    std::function<void(Birds&)> act;
    std::string scene;
  };
  // Long enough for the clock to run out and for the pop-up to finish growing, so its buttons are
  // live when the case uses them.
  const auto gameOver = [](Birds& b) { b.tw.seconds(kIntro + 60 + 0.6); };
  const Case cases[] = {
      {"back button from the hub", true, [](Birds& b) { b.game->BackButtonPressed(); }, "6-Play Ground"},
      {"back button, no way back named", false, [](Birds& b) { b.game->BackButtonPressed(); },
       NamedScene::kGamesHub},
      {"back key in the intro", true,
       [](Birds& b) {
         b.tw->input().keyDown(platform::Key::Back);
         b.tw.frames();
         b.tw->input().keyUp(platform::Key::Back);
       },
       "6-Play Ground"},
      {"replay on the game-over pop-up", true,
       [gameOver](Birds& b) {
         gameOver(b);
         b.game->GameoverPopUpButtonPressed(true);
       },
       GameConsoleScript::kScene},
      {"home on the game-over pop-up, then the back key", true,
       [gameOver](Birds& b) {
         gameOver(b);
         b.game->GameoverPopUpButtonPressed(false);
         b.tw->input().keyDown(platform::Key::Back);
         b.tw.frames();
         b.tw->input().keyUp(platform::Key::Back);
       },
       "6-Play Ground"},
      {"a scene button", true, [](Birds& b) { b.game->SceneChanger(1); }, "LoadingScene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Birds b;
    // Set after the scene has loaded, so the way out has to follow the value at the time of
    // leaving.
    GameManager::cameFromSelectionScene = c.fromHub;
    b.started.clear();
    c.act(b);
    b.tw.seconds(1.7);
    // The whole list is compared, so a second scene start, such as one from the back key pressed
    // after home, fails the case too.
    EXPECT_EQ(b.started, std::vector<std::string>{c.scene});
    if (!b.started.empty() && b.started.back() == GameConsoleScript::kScene) {
      EXPECT_TRUE(GameManager::sceneRepeated);
    }
  }
}
