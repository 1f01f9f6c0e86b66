/*
 * Plays the real darts scene in a test world and checks what a player would see: drift, throws,
 * lives, pop-ups and the ways out. A fixture loads the scene, presses OK and then drives the
 * script by calling its button methods and letting frames run. A throw starts with HitBoard and is
 * over when a dart leaves the arrow list, so tests wait on that list or on throwing(). Scene
 * starts are collected in a list, which the leaving tests clear before they act.
 */
#include "minigames/darts/dart_game_script.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/named_scene.h"
#include "platform/audio_source.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// The real darts scene; a throw is made to hit or miss by the size of the board's collider (the
// crosshair drifts within 2.5 of the centre).
struct Darts {
  Darts() {
    tw->addSceneStartedListener([this](const std::string& name) { started.push_back(name); });
    EXPECT_TRUE(tw->loadSceneNow(DartGameScript::kScene));
    game = *tw->findObjectOfType<DartGameScript>();
    tw.frames(2);
    game->OKButton();
  }
  void boardRadius(float r) { game->dartBoard->getComponent<platform::CircleCollider2D>()->setRadius(r); }
  // One throw, to its end.
  void throwDart(bool hit) {
    // Radius 3 is wider than the 2.5 drift, so the crosshair is over the board wherever it stops;
    // 0.001 leaves practically nothing to hit.
    boardRadius(hit ? 3 : 0.001f);
    game->HitBoard();
    // The count is taken after HitBoard, so the loop waits for the end of this throw. The 600
    // frames are a bound: a throw that never ends shows up as a failed expectation, not as a hang.
    const std::size_t before = game->arrow.size();
    for (int i = 0; i < 600 && game->arrow.size() == before; ++i) tw.frames();
  }
  platform::GameObject* popUpPart(platform::GameObject* root, int child) {
    return &root->transform().child(child)->gameObject();
  }
  platform::Button* button(platform::GameObject* root, int index) {
    // Child 1 of a pop-up is the part that grows and holds the buttons; child 0 is the part whose
    // active state tells whether the pop-up is shown.
    return popUpPart(root, 1)->transform().child(index)->gameObject().getComponent<platform::Button>();
  }

  TestWorld tw;
  platform::Ref<DartGameScript> game;
  std::vector<std::string> started;
};

}  // namespace

TEST(DartGameScript, TheCrosshairDriftsWithinTheRadiusAndFreezesOnHit) {
  Darts d;
  const platform::Vec3 centre = d.game->circle->transform().position();
  float farthest = 0;
  for (int i = 0; i < 600; ++i) {
    d.tw.frames();
    farthest = std::max(farthest, glm::length(d.game->crosshair->transform().position() - centre));
  }
  // Without this lower bound a crosshair that never moved would pass the radius check.
  EXPECT_GT(farthest, 0.5f);
  EXPECT_LE(farthest, DartGameScript::kDriftRadius + 1e-4f);
  d.game->HitBoard();
  const platform::Vec3 frozen = d.game->crosshair->transform().position();
  EXPECT_FALSE(d.game->hitButton->getComponent<platform::Button>()->interactable);
  d.tw.frames(5);
  EXPECT_EQ(d.game->crosshair->transform().position(), frozen);
  // After five frames the dart is still on its way, well off the frozen point. The landing is read
  // from arrowR, not from arrow.
  EXPECT_GT(glm::length(d.game->arrow.front()->transform().position() - frozen), 0.1f);
  for (int i = 0; i < 600 && d.game->throwing(); ++i) d.tw.frames();
  EXPECT_LT(glm::length(d.game->arrowR.front()->transform().position() - frozen), 0.1f);  // landed there
}

TEST(DartGameScript, FiveDartsThreeLivesWinOrLoseByTheThrows) {
  struct Case {
    const char* throws;  // H hit, M miss
    bool won;
    std::size_t livesLeft;
  };
  // Each miss costs one of three lives. HMHMH has two misses, so 3 - 2 = 1 life is left and the
  // fifth dart wins; HMMHM loses its last life on the fifth dart, and that counts as a loss.
  for (const Case& c : {Case{"MMM", false, 0}, Case{"HMHMH", true, 1}, Case{"HHHHM", true, 2},
                        Case{"HHMHM", true, 1}, Case{"HMMHM", false, 0}, Case{"HHHHH", true, 3}}) {
    SCOPED_TRACE(c.throws);
    Darts d;
    for (const char* t = c.throws; *t; ++t) d.throwDart(*t == 'H');
    d.tw.seconds(2);
    EXPECT_EQ(GameManager::miniGameComplete, c.won);
    EXPECT_EQ(d.game->lives.size(), c.livesLeft);
    EXPECT_EQ(d.popUpPart(d.game->winPopUp.get(), 0)->activeSelf(), c.won);
    EXPECT_EQ(d.popUpPart(d.game->GameOverPopUp.get(), 0)->activeSelf(), !c.won);
    EXPECT_TRUE(d.game->halted());
  }
}

TEST(DartGameScript, TheBoardsBoundingBoxDecidesSoACornerOutsideTheRoundBoardHits) {
  struct Case {
    platform::Vec3 aim;  // from the board's centre; the collider's radius is 1
    std::size_t livesLeft;
  };
  // The point (0.9, 0.9) is about 1.27 from the centre, outside the circle but inside its box of
  // -1 to 1, so no life is lost. At x = 1.3 it is outside both and one life goes.
  for (const Case& c : {Case{{0.9f, 0.9f, 0}, 3}, Case{{1.3f, 0, 0}, 2}, Case{{0, 0.5f, 0}, 3}}) {
    SCOPED_TRACE(c.aim.x);
    Darts d;
    d.boardRadius(1);
    // Frozen where it stands: Hit in the same step as the crosshair is put there.
    d.game->crosshair->transform().setPosition(d.game->dartBoard->transform().position() + c.aim);
    d.game->HitBoard();
    for (int i = 0; i < 600 && d.game->throwing(); ++i) d.tw.frames();
    EXPECT_EQ(d.game->arrow.size(), 4u);
    EXPECT_EQ(d.game->lives.size(), c.livesLeft);
  }
}

TEST(DartGameScript, PopUpButtonsAnswerOnlyAfterTheGrowthAndTheInterstitialCall) {
  Darts d;
  for (int i = 0; i < 5; ++i) d.throwDart(true);
  d.tw.seconds(1.1);  // the 1 s wait, then growing for 0.5 s
  platform::Button* again = d.button(d.game->winPopUp.get(), 0);
  EXPECT_FALSE(again->interactable);
  // 1.45 s in all, just short of the 1.5 s at which the growth ends; the next step goes to 1.55 s,
  // just past it.
  d.tw.seconds(0.35);
  EXPECT_FALSE(again->interactable);
  d.tw.seconds(0.1);
  EXPECT_TRUE(again->interactable);
  EXPECT_FLOAT_EQ(d.popUpPart(d.game->winPopUp.get(), 1)->transform().localScale().x,
                  DartGameScript::kPopUpScale);
}

TEST(DartGameScript, PlayAgainReloadsTheGameOneSecondLaterWithoutTheLoadingScreen) {
  Darts d;
  for (int i = 0; i < 5; ++i) d.throwDart(true);
  d.tw.seconds(2);
  // The fixture's own load is already in the list and would spoil the check for an empty one.
  d.started.clear();
  d.game->PlayAgainButtonPressed();
  d.tw.seconds(0.95);
  EXPECT_TRUE(d.started.empty());
  d.tw.seconds(0.1);
  EXPECT_EQ(d.started, std::vector<std::string>{DartGameScript::kScene});
}

TEST(DartGameScript, LeavingGoesToTheHubAndGivesTheHouseMusicBack) {
  Darts d;
  // Music from the house, as the main menu leaves it.
  {
    platform::World::ActivationBatch batch(d.tw.world());
    auto& music = d.tw->createObject("BGMusic");
    d.tw->markSurvivesSceneLoad(music);
    music.addComponent<platform::AudioSource>().setVolume(0.7f);
  }
  // The first load happened before the music existed, so the scene is loaded again with it
  // present. The script is then looked up afresh, because d.game came from the first load.
  ASSERT_TRUE(d.tw->loadSceneNow(DartGameScript::kScene));
  d.tw.frames(2);
  auto* music = d.tw->find("BGMusic")->getComponent<platform::AudioSource>();
  EXPECT_EQ(music->volume(), 0);
  d.started.clear();
  d.tw->findObjectOfType<DartGameScript>()->CloseButtonPressed();
  d.tw.seconds(1.7);
  EXPECT_EQ(d.started, std::vector<std::string>{NamedScene::kGamesHub});
  EXPECT_FLOAT_EQ(d.tw->find("BGMusic")->getComponent<platform::AudioSource>()->volume(), 0.7f);
}

TEST(DartGameScript, TheBackKeyLeavesEvenUnderAPopUpWithNoLiveButton) {
  Darts d;
  for (int i = 0; i < 3; ++i) d.throwDart(false);
  d.tw.seconds(0.2);  // the game-over pop-up is still growing: none of its buttons answers
  EXPECT_FALSE(d.button(d.game->GameOverPopUp.get(), 0)->interactable);
  d.started.clear();
  d.tw->input().keyDown(platform::Key::Back);
  // The key is held for one frame so that the game gets to see it down before it goes up.
  d.tw.frames();
  d.tw->input().keyUp(platform::Key::Back);
  d.tw.seconds(1.8);
  EXPECT_EQ(d.started, std::vector<std::string>{NamedScene::kGamesHub});
}
