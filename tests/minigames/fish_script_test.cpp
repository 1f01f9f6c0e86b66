#include "minigames/fishing/fish_script.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/named_scene.h"
#include "minigames/fishing/fish_movement.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// The real fishing scene. A fish is made catchable (or not) by hand and held still, and the rod is
// dragged by the pointer so that its hook lies on the fish.
struct Fishing {
  Fishing() {
    tw->addSceneStartedListener([this](const std::string& name) { started.push_back(name); });
    EXPECT_TRUE(tw->loadSceneNow(FishScript::kScene));
    game = *tw->findObjectOfType<FishScript>();
    tw.frames(2);
    camera = platform::Camera::main(tw.world());
    rest = rod().transform().position();
  }
  platform::GameObject& rod() { return *game->rod; }
  platform::Vec2 pixel(platform::Vec3 at) { return platform::Vec2(camera->worldToScreenPoint(at)); }
  FishMovement& movement(int i) { return *game->fishes[i]->getComponent<FishMovement>(); }
  // Holds fish i still where it is, up or not.
  void hold(int i, bool up) {
    FishMovement& m = movement(i);
    m.StopTimer();
    m.stopMovement = true;
    m.isFishUp = up;
  }
  void grab() {
    tw->input().touchDown(0, pixel(rod().transform().position()));
    tw.frames();
  }
  // Drags the held rod so the hook is at `at` (away from any fish first).
  void hookTo(platform::Vec3 at) {
    const platform::Vec3 hook = rod().transform().child(0)->position() - rod().transform().position();
    tw->input().touchMove(0, pixel(at - hook));
    tw.frames(2);
  }
  void release() {
    tw->input().touchUp(0);
    tw.frames();
  }
  // One whole catch of the first fish in play; true when it was caught.
  bool catchFirst() {
    platform::GameObject* fish = game->fishes.front().get();
    hold(0, true);
    grab();
    hookTo(fish->transform().position());
    const bool caught = !game->holding();
    release();
    tw.seconds(2 * GameManager::gameSpeed + 0.1);  // to the bucket, then faded
    return caught && !fish->activeSelf();
  }
  float fill() { return game->imageBarFill->getComponent<platform::Image>()->fillAmount; }

  TestWorld tw;
  platform::Ref<FishScript> game;
  platform::Camera* camera = nullptr;
  platform::Vec3 rest{0, 0, 0};
  std::vector<std::string> started;
};

}  // namespace

TEST(FishScript, TheRodIsGrabbedOnlyOnItselfFollowsTheFingerAndSnapsBackOnRelease) {
  Fishing f;
  // A press on open water grabs nothing.
  f.tw->input().touchDown(0, f.pixel({-1, 0, 0}));
  f.tw.frames();
  EXPECT_FALSE(f.game->holding());
  f.release();
  f.grab();
  ASSERT_TRUE(f.game->holding());
  EXPECT_EQ(f.rod().getComponent<platform::SpriteRenderer>()->sortingLayerName, "Drag_Layer");
  EXPECT_FALSE(f.rod().getComponent<platform::Animator>()->enabled());
  EXPECT_NEAR(f.rod().transform().eulerAngles().z, 0, 1e-3f);
  f.tw->input().touchMove(0, f.pixel({1, -3.5f, 0}));  // below every fish's path
  f.tw.frames();
  EXPECT_NEAR(f.rod().transform().position().x, 1, 0.02f);
  EXPECT_NEAR(f.rod().transform().position().y, -3.5f, 0.02f);
  f.release();
  EXPECT_EQ(f.rod().transform().position(), f.rest);  // at once, no glide
  EXPECT_FALSE(f.game->holding());
  EXPECT_FALSE(f.game->grabsRefused());
  EXPECT_EQ(f.rod().getComponent<platform::SpriteRenderer>()->sortingLayerName, "Default_Layer");
  EXPECT_TRUE(f.rod().getComponent<platform::Animator>()->enabled());
}

TEST(FishScript, OnlyAFishThatIsUpIsCaughtAndTheFirstInTheListWins) {
  struct Case {
    const char* what;
    bool firstUp, secondUp;
    int caught;  // -1: none
  };
  for (const Case& c : {Case{"neither up (surfacing or diving)", false, false, -1},
                        Case{"only the second up", false, true, 1}, Case{"both up", true, true, 0}}) {
    SCOPED_TRACE(c.what);
    Fishing f;
    platform::GameObject* first = f.game->fishes[0].get();
    platform::GameObject* second = f.game->fishes[1].get();
    const platform::Vec3 at{-1, 0.5f, 0};
    first->transform().setPosition(at);
    second->transform().setPosition(at);
    f.hold(0, c.firstUp);
    f.hold(1, c.secondUp);
    f.grab();
    f.hookTo(at);
    EXPECT_EQ(f.game->holding(), c.caught < 0);
    if (c.caught < 0) continue;
    platform::GameObject* caught = c.caught == 0 ? first : second;
    platform::GameObject* other = c.caught == 0 ? second : first;
    EXPECT_FALSE(caught->getComponent<FishMovement>()->isFishUp);
    EXPECT_EQ(
        caught->transform().child(0)->gameObject().getComponent<platform::SpriteRenderer>()->sortingLayerName,
        "Drag_Layer");
    EXPECT_EQ(other->getComponent<FishMovement>()->isFishUp, c.caught == 0 ? c.secondUp : c.firstUp);
    // The rod glides back; no grab until the fish is in the bucket.
    f.tw.seconds(GameManager::gameSpeed / 2);
    EXPECT_NE(f.rod().transform().position(), f.rest);
    f.release();
    f.grab();
    EXPECT_FALSE(f.game->holding());
    f.release();
    f.tw.seconds(GameManager::gameSpeed / 2 + 0.05);
    EXPECT_EQ(f.rod().transform().position(), f.rest);
    EXPECT_TRUE(f.game->fishesInBucket.front()->activeSelf() == false);  // the next slot still waits
    EXPECT_EQ(f.game->fishes.size(), 5u);
    f.grab();
    EXPECT_TRUE(f.game->holding());
    f.release();
    f.tw.seconds(GameManager::gameSpeed);
    EXPECT_FALSE(caught->activeSelf());
  }
}

TEST(FishScript, EachCatchFillsTheNextBucketSlotWithItsKindAndGrowsTheBar) {
  Fishing f;
  auto kindSprite = [&](const std::string& tag) {
    for (auto& k : f.game->fishesSprite)
      if (k->tag == tag) return k->getComponent<platform::SpriteRenderer>()->sprite.name;
    return std::string();
  };
  platform::GameObject* slot1 = f.game->fishesInBucket[0].get();
  platform::GameObject* slot2 = f.game->fishesInBucket[1].get();
  const std::string configured = slot2->getComponent<platform::SpriteRenderer>()->sprite.name;
  const std::string firstTag = f.game->fishes[0]->tag;
  ASSERT_NE(kindSprite(firstTag), kindSprite(f.game->fishes[1]->tag));
  ASSERT_TRUE(f.catchFirst());
  EXPECT_TRUE(slot1->activeSelf());
  EXPECT_EQ(slot1->getComponent<platform::SpriteRenderer>()->sprite.name, kindSprite(firstTag));
  EXPECT_NEAR(f.fill(), 0.2f, 1e-5f);
  EXPECT_NEAR(f.game->slider->getComponent<platform::Slider>()->value(), 0.2f, 1e-5f);
  // A fish of a kind the bucket does not know still takes a slot, which keeps its own picture.
  f.game->fishes.front()->tag = "Boot";
  ASSERT_TRUE(f.catchFirst());
  EXPECT_TRUE(slot2->activeSelf());
  EXPECT_EQ(slot2->getComponent<platform::SpriteRenderer>()->sprite.name, configured);
  EXPECT_NEAR(f.fill(), 0.4f, 1e-5f);
  EXPECT_TRUE(f.game->backButton->activeSelf());
}

TEST(FishScript, TheCatchThatFillsTheBarWinsWithCheerThenThePopUp) {
  struct Case {
    float addingValue;
    int catches;
    int counted = 0;  // catches already on the bar (the pond has six fish)
  };
  // Twelve twelfths add up to a hair under 1 in floats; the bar is full all the same.
  for (const Case& c :
       {Case{0.2f, 5}, Case{0.25f, 4}, Case{1 / 3.0f, 3}, Case{0.5f, 2}, Case{1 / 12.0f, 1, 11}}) {
    SCOPED_TRACE(c.addingValue);
    Fishing f;
    f.game->addingValue = c.addingValue;
    float counted = 0;
    for (int i = 0; i < c.counted; ++i) counted += c.addingValue;
    f.game->imageBarFill->getComponent<platform::Image>()->fillAmount = counted;
    for (int i = 1; i < c.catches; ++i) ASSERT_TRUE(f.catchFirst());
    EXPECT_TRUE(f.game->backButton->activeSelf());
    EXPECT_LT(f.fill(), 1);
    // The winning catch: the back button goes at once, before the fish lands.
    f.hold(0, true);
    f.grab();
    f.hookTo(f.game->fishes.front()->transform().position());
    EXPECT_FALSE(f.game->backButton->activeSelf());
    EXPECT_TRUE(f.game->scoreBar->activeSelf());
    f.release();
    f.tw.seconds(GameManager::gameSpeed + 0.05);
    EXPECT_FALSE(f.game->scoreBar->activeSelf());
    EXPECT_FALSE(GameManager::miniGameComplete);
    EXPECT_FALSE(f.game->winPopUp->activeSelf());
    f.tw.seconds(FishScript::kCompleteDelay);
    EXPECT_TRUE(GameManager::miniGameComplete);
    EXPECT_FALSE(f.game->winPopUp->activeSelf());
    auto* cheer = f.game->cheerText->getComponent<platform::Text>();
    EXPECT_NE(std::find(f.game->cheerTextToShow.begin(), f.game->cheerTextToShow.end(), cheer->text),
              f.game->cheerTextToShow.end());
    // The cheer lasts 4 s from OnGameComplete (a little under 0.1 s ago); then the pop-up grows, its
    // buttons live only when it has grown.
    f.tw.seconds(3.75);
    EXPECT_FALSE(f.game->winPopUp->activeSelf());
    EXPECT_GT(cheer->color.a, 0);
    f.tw.seconds(0.3);
    ASSERT_TRUE(f.game->winPopUp->activeSelf());
    auto* play =
        f.game->winPopUp->transform().child(1)->child(1)->gameObject().getComponent<platform::Button>();
    EXPECT_FALSE(play->interactable);
    f.tw.seconds(GameManager::gameSpeed + 0.05);
    EXPECT_NEAR(f.game->winPopUp->transform().localScale().x, 1, 1e-4f);
    EXPECT_TRUE(play->interactable);
    // No grab after the win.
    f.grab();
    EXPECT_FALSE(f.game->holding());
  }
}

TEST(FishScript, EveryWayOutLeavesOnceToWhereItShould) {
  struct Case {
    const char* what;
    bool fromHub;
    std::function<void(Fishing&)> act;
    std::vector<std::string> scenes;
  };
  auto backKey = [](Fishing& f) {
    f.tw->input().keyDown(platform::Key::Back);
    f.tw.frames();
    f.tw->input().keyUp(platform::Key::Back);
  };
  const Case cases[] = {
      {"back button from the hub",
       true,
       [](Fishing& f) { f.game->BackButtonPressed(); },
       {NamedScene::kGamesHub}},
      {"back button, then the back key",
       true,
       [backKey](Fishing& f) {
         f.game->BackButtonPressed();
         backKey(f);
       },
       {NamedScene::kGamesHub}},
      {"back key, not from the hub: the numbered way back", false, backKey, {"LoadingScene"}},
      {"home, then play again",
       true,
       [](Fishing& f) {
         f.game->WinPopUpButtonPressed(false);
         f.game->RetryButtonPressed();
       },
       {NamedScene::kGamesHub}},
      {"collect", true, [](Fishing& f) { f.game->WinPopUpButtonPressed(true); }, {NamedScene::kGamesHub}},
      {"play again", true, [](Fishing& f) { f.game->RetryButtonPressed(); }, {FishScript::kScene}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fishing f;
    GameManager::cameFromSelectionScene = c.fromHub;
    f.started.clear();
    c.act(f);
    f.tw.seconds(1.5);  // two 0.8 s waits before the fade
    EXPECT_TRUE(f.started.empty());
    f.tw.seconds(1.5);
    EXPECT_EQ(f.started, c.scenes);
  }
}
