// The space shooter on its real scene: the fire button's timing, aliens that fire only once seen,
// lives and score to the two endings, which layers meet, the scrolling sky and the wiring checks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "minigames/space/alien_controller.h"
#include "minigames/space/bullet.h"
#include "minigames/space/enemy_generator.h"
#include "minigames/space/gui.h"
#include "minigames/space/player_controller.h"
#include "minigames/space/scrolling_script.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "support/test_world.h"

using platform::GameObject;
using platform::Vec3;
using testing_support::TestWorld;

namespace {

// Counts the copies made of the template it sits on: each copy notes when it woke.
struct Made : platform::Behaviour {
  PLATFORM_COMPONENT(Made)
  static inline std::vector<double>* times = nullptr;
  void Awake() override {
    if (times) times->push_back(world().time().time);
  }
};

struct Space {
  // `beforeStart` changes the built scene before its first frame starts anything.
  explicit Space(const std::function<void(Space&)>& beforeStart = {}) {
    EXPECT_TRUE(tw->loadSceneNow(playerController::kScene));
    ship = *tw->findObjectOfType<playerController>();
    gui = *tw->findObjectOfType<GUI>();
    generator = *tw->findObjectOfType<enemyGenerator>();
    if (beforeStart) beforeStart(*this);
    tw.frames();
  }
  ~Space() { Made::times = nullptr; }
  // The aliens come only when a test brings them.
  void noGenerator() { generator->setEnabled(false); }
  GameObject& boltTemplate() { return *ship->playerBullet.get(); }
  GameObject& alienTemplate() { return *generator->alien.get(); }
  GameObject& shotTemplate() { return *alienTemplate().getComponent<alienController>()->alienBullet.get(); }
  void count(GameObject& tmpl, std::vector<double>& into) {
    tmpl.addComponent<Made>();
    Made::times = &into;
  }
  GameObject& make(GameObject& tmpl, Vec3 at) {
    return tw->instantiate(tmpl, at, platform::Quat(1, 0, 0, 0));
  }
  // An alien that has taken its start place, moved to `at` and seen by the camera.
  GameObject& alienAt(Vec3 at) {
    GameObject& a = tw->instantiate(alienTemplate());
    tw.frames();
    a.transform().setPosition(at);
    tw.frames(2);
    return a;
  }
  Vec3 shipAt() { return ship->transform().position(); }
  std::string text(const char* name) { return tw->find(name)->getComponent<platform::Text>()->text; }
  bool shown(platform::Ref<GameObject>& popUp) { return popUp->activeInHierarchy(); }
  // A shot of an alien's lands on the ship; the next one is a new contact.
  void hitShip() {
    GameObject& s = make(shotTemplate(), shipAt());
    tw.frames(3);
    tw->destroy(s);
    tw.frames(2);
  }
  // A bolt of the ship's lands on a fresh alien.
  void hitAlien() {
    GameObject& a = alienAt({0.8f, -0.63f, 0});
    make(boltTemplate(), a.transform().position());
    tw.frames(3);
  }

  TestWorld tw;
  platform::Ref<playerController> ship;
  platform::Ref<GUI> gui;
  platform::Ref<enemyGenerator> generator;
};

}  // namespace

// Held, the button fires at once and then every 0.7 s; the ship rises only while the pointer
// ("Fire1") is down too, and sinks otherwise.
TEST(SpaceShooter, TheFireButtonFiresAtOnceThenEvery0_7SecondsAndLiftsWhileTheFingerIsDown) {
  struct Case {
    bool button, finger;
    size_t bolts;  // in 1.5 s
    bool rises;
  };
  for (const Case& c :
       {Case{true, true, 3, true}, Case{true, false, 3, false}, Case{false, true, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "button " << c.button << " finger " << c.finger);
    Space s;
    s.noGenerator();
    std::vector<double> bolts;
    s.count(s.boltTemplate(), bolts);
    s.ship->transform().setPosition({-1.7f, -1.2f, 0});
    s.tw.frames();
    const double pressed = s.tw->time().time;
    if (c.finger) s.tw->input().touchDown(0, {20, 360});
    if (c.button) s.ship->ButtonPressed(true);
    const float y = s.shipAt().y;
    s.tw.seconds(1.5);
    ASSERT_EQ(bolts.size(), c.bolts);
    for (size_t i = 0; i < bolts.size(); ++i) {
      const double due = pressed + 0.7 * double(i);
      EXPECT_GE(bolts[i], due - 1e-6) << "bolt " << i;
      EXPECT_LT(bolts[i], due + 0.04) << "bolt " << i;  // the next physics step of the next frame
    }
    EXPECT_EQ(s.shipAt().y > y + 0.3f, c.rises) << s.shipAt().y;
    s.ship->ButtonPressed(false);
    s.tw.seconds(1);
    EXPECT_EQ(bolts.size(), c.bolts) << "letting go stops firing";
  }
}

// An alien spawned out of sight neither fires nor can be hit until it comes into view; then it
// fires bursts of three shots 0.5 s apart, one burst every 4.5 s.
TEST(SpaceShooter, AnAlienFiresAndCanBeHitOnlyOnceSeen) {
  struct Case {
    float aspect;  // 4:3 puts every start place out of sight, 3.5:1 every one in sight
    bool seenAtOnce;
  };
  for (const Case& c : {Case{4.0f / 3, false}, Case{3.5f, true}}) {
    SCOPED_TRACE(c.aspect);
    Space s;
    s.noGenerator();
    s.tw->findWithTag("MainCamera")->getComponent<platform::Camera>()->setAspect(c.aspect);
    std::vector<double> shots;
    s.count(s.shotTemplate(), shots);
    GameObject& alien = s.tw->instantiate(s.alienTemplate());
    auto* controller = alien.getComponent<alienController>();
    auto* hitBox = alien.getComponent<platform::Collider2D>();
    double seen = -1;
    auto step = [&] {
      s.tw.frames();
      if (seen < 0 && controller->CanShoot()) seen = s.tw->time().time;
    };
    step();
    step();
    EXPECT_EQ(seen >= 0, c.seenAtOnce);
    EXPECT_EQ(hitBox->enabled(), c.seenAtOnce);
    if (!c.seenAtOnce) {
      // A bolt right on it does nothing while it is out of sight.
      s.make(s.boltTemplate(), alien.transform().position());
      step();
      step();
      EXPECT_EQ(s.gui->currentScore, 0);
      EXPECT_TRUE(shots.empty());
    }
    while (s.tw->time().time < 10 && seen < 0) step();
    ASSERT_GE(seen, 0) << "it drifts into view";
    EXPECT_TRUE(hitBox->enabled());
    s.tw.seconds(5);
    ASSERT_GE(shots.size(), 3u);
    EXPECT_GE(shots.front(), seen - 1e-6) << "no shot before it was seen";
    EXPECT_LT(shots.front() - seen, 0.04) << "it fires as soon as it is seen";
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], 0.5 - 1e-6);
    if (c.seenAtOnce) {
      // Seen as its first burst is due: three shots 0.5 s apart, the next burst 4.5 s after.
      ASSERT_GE(shots.size(), 4u);
      EXPECT_NEAR(shots[1] - shots[0], 0.5, 0.04);
      EXPECT_NEAR(shots[2] - shots[0], 1.0, 0.04);
      EXPECT_NEAR(shots[3] - shots[0], 4.5, 0.04);
    }
  }
}

// Three hits count the lives down, the fourth ends the game; twenty points complete it first, and
// a loss after that no longer shows. Both show when they come in the same frame.
TEST(SpaceShooter, LivesAndScoreLeadToGameOverOrCompletion) {
  struct Case {
    const char* what;
    int startScore, aliensHit, shipHits;
    bool sameFrame;  // the 20th point and the last hit in one frame
    const char* lives;
    bool complete, gameOver;
  };
  const Case cases[] = {
      {"three hits", 0, 0, 3, false, "LIVES: 0", false, false},
      {"four hits", 0, 0, 4, false, "LIVES: 0", false, true},
      {"the 20th point", 18, 2, 0, false, "LIVES: 3", true, false},
      {"a loss after completion", 19, 1, 4, false, "LIVES: 0", true, false},
      {"both at once", 20, 0, 3, true, "LIVES: 0", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Space s;
    s.noGenerator();
    s.gui->currentScore = c.startScore;
    if (c.sameFrame) s.gui->currentScore = 19;
    for (int i = 0; i < c.aliensHit; ++i) s.hitAlien();
    std::vector<std::string> livesSeen;
    for (int i = 0; i < c.shipHits; ++i) {
      s.hitShip();
      livesSeen.push_back(s.text(GUI::kLivesName));
    }
    if (c.sameFrame) {
      // The fourth hit and the 20th point land together.
      GameObject& a = s.alienAt({0.8f, -0.63f, 0});
      s.make(s.boltTemplate(), a.transform().position());
      s.make(s.shotTemplate(), s.shipAt());
      s.tw.frames(3);
    }
    s.tw.frames();
    EXPECT_EQ(s.text(GUI::kLivesName), c.lives);
    if (c.shipHits >= 3) {
      EXPECT_EQ(livesSeen[0], "LIVES: 2");
      EXPECT_EQ(livesSeen[1], "LIVES: 1");
      EXPECT_EQ(livesSeen[2], "LIVES: 0");
    }
    EXPECT_EQ(s.text(GUI::kScoreName), "SCORE: " + std::to_string(s.gui->currentScore));
    EXPECT_EQ(s.shown(s.gui->completePopUp), c.complete);
    EXPECT_EQ(s.shown(s.gui->gameOverPopup), c.gameOver);
    EXPECT_EQ(s.tw.countLogged("complete"), c.gameOver ? 1 : 0);
    EXPECT_EQ(s.ship->playerIsImmortal, c.shipHits >= 4 || c.sameFrame);
    if (c.complete || c.gameOver) {
      // The result is decided: another hit changes nothing shown, and play goes on.
      s.hitShip();
      EXPECT_EQ(s.shown(s.gui->gameOverPopup), c.gameOver);
    }
  }
}

// The scene's layer table: an alien's own shot and another alien leave it whole, the ship's own
// bolts cost it nothing; everything else that meets does count.
TEST(SpaceShooter, OnlyTheOtherSidesShotsAndAliensCount) {
  enum Target { AnAlien, TheShip };
  enum Thing { PlayerBolt, AlienShot, OtherAlien };
  struct Case {
    Thing thing;
    Target target;
    bool counts;
  };
  const Case cases[] = {
      {PlayerBolt, AnAlien, true},  {AlienShot, AnAlien, false}, {OtherAlien, AnAlien, false},
      {PlayerBolt, TheShip, false}, {AlienShot, TheShip, true},  {OtherAlien, TheShip, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "thing " << c.thing << " on " << c.target);
    Space s;
    s.noGenerator();
    platform::Ref<GameObject> alien;
    Vec3 at = s.shipAt();
    if (c.target == AnAlien) {
      alien = s.alienAt({0.8f, -0.63f, 0});
      at = alien->transform().position();
    }
    if (c.thing == OtherAlien)
      s.alienAt(at);
    else
      s.make(c.thing == PlayerBolt ? s.boltTemplate() : s.shotTemplate(), at);
    s.tw.seconds(0.2);  // an alien hit goes 0.1 s later
    if (c.target == AnAlien) {
      EXPECT_EQ(s.gui->currentScore, c.counts ? 1 : 0);
      EXPECT_EQ(alien.get() == nullptr, c.counts);
    } else {
      EXPECT_EQ(s.ship->playerLives < 3, c.counts) << s.ship->playerLives;
    }
  }
}

// The bolts speed up by 3 units a second every step, so far across the view they move further in
// one step than an alien and a bolt are wide together; they still never pass through one.
TEST(SpaceShooter, FastBoltsStillHitAliensFarAcrossTheView) {
  Space s;
  s.noGenerator();
  s.tw->findWithTag("MainCamera")->getComponent<platform::Camera>()->setAspect(3.5f);
  int hits = 0;
  const float xs[] = {3.0f, 3.3f, 3.6f, 3.9f, 4.2f, 4.5f};  // where a bolt moves 0.7 to 0.8 a step
  for (float x : xs) {
    platform::Ref<GameObject> a = s.alienAt({x, -0.63f, 0});
    s.make(s.boltTemplate(), {-1.2f, -0.63f, 0});
    s.tw.seconds(0.6);
    hits += a.get() ? 0 : 1;
    EXPECT_EQ(s.gui->currentScore, hits) << "alien at " << x;
  }
  EXPECT_EQ(hits, int(std::size(xs)));
}

// A layer moving left with three pictures side by side puts its leftmost one behind the right end
// once it has left the view; a looping layer without pictures says so and only moves.
TEST(SpaceShooter, TheSkyWrapsAroundAndALayerWithNothingToScrollSaysSo) {
  TestWorld tw;
  GameObject& camera = tw->createObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().setPosition({0, 0, -10});
  camera.addComponent<platform::Camera>().orthographicSize = 1;
  camera.getComponent<platform::Camera>()->setAspect(2);  // x -2..2
  GameObject& layer = tw->createObject("Sky");
  const float xs[] = {4, 0, 2};  // out of order: the script sorts them
  for (int i = 0; i < 3; ++i) {
    GameObject& part = tw->createObject("Part" + std::to_string(i), &layer.transform());
    part.transform().setLocalPosition({xs[i], 0, 0});
    part.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = "space/stars", .size = {2, 2}});
  }
  auto& scroll = layer.addComponent<ScrollingScript>();
  scroll.speed = {1, 0};
  scroll.isLooping = true;
  GameObject& empty = tw->createObject("Empty");
  auto& nothing = empty.addComponent<ScrollingScript>();
  nothing.speed = {1, 0};
  nothing.isLooping = true;
  tw.frames();
  EXPECT_TRUE(tw.logged("error: Nothing to scroll!"));
  EXPECT_EQ(scroll.Parts()[0]->gameObject().name, "Part1") << "the leftmost first";

  auto xOf = [&](int i) { return tw->find("Sky/Part" + std::to_string(i))->transform().position().x; };
  // Part1 passes the left edge (-2) at 2 s of scrolling but is still in sight until its right edge
  // leaves, at 3 s; then it goes behind Part0 (4 + 2 = 6, less the 3 s scrolled).
  tw.seconds(2.5);
  EXPECT_NEAR(xOf(1), -2.5f, 0.05f) << "not yet out of sight";
  tw.seconds(0.6);
  EXPECT_NEAR(xOf(1) - xOf(0), 2, 1e-3) << "behind the right end";
  EXPECT_EQ(scroll.Parts()[0]->gameObject().name, "Part2");
  EXPECT_NEAR(empty.transform().position().x, -3.1f, 0.05f) << "it still moves";
  EXPECT_EQ(tw.countLogged("error: Nothing to scroll!"), 1);
}

// What the scene forgot is one clear line each when the game starts, and the game plays on.
TEST(SpaceShooter, MissingWiringIsOneLineEachAndNoCrash) {
  struct Case {
    const char* what;
    std::function<void(Space&)> forget;
    const char* line;
  };
  const Case cases[] = {
      {"the lives text", [](Space& s) { s.tw->find(GUI::kLivesName)->name = "Lifes"; },
       "error: GUI on 'Main Camera' finds no text named \"Lives\"; it is not shown"},
      {"the player", [](Space& s) { s.ship->gameObject().name = "Ship"; },
       "error: GUI on 'Main Camera' finds no \"Player\" with a playerController; the game is never lost"},
      {"the alien template", [](Space& s) { s.generator->alien = {}; },
       "error: enemyGenerator: no alien template; no alien comes"},
      {"a bolt that cannot fly", [](Space& s) { s.ship->playerBullet = s.alienTemplate(); },
       "error: playerController on 'Alien' (playerBullet) needs a Bullet and a Rigidbody2D; it does not fly"},
      {"the ship's bolt", [](Space& s) { s.ship->playerBullet = {}; },
       "error: playerController: no playerBullet; nothing is fired"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Space s(c.forget);
    EXPECT_EQ(s.tw.countLogged(c.line), 1);
    s.ship->ButtonPressed(true);
    s.tw->input().touchDown(0, {20, 360});
    s.tw.seconds(4);
    EXPECT_EQ(s.tw.countLogged(c.line), 1) << "said once";
    int errors = 0;
    for (const std::string& line : s.tw.logLines()) errors += line.starts_with("error: ");
    EXPECT_EQ(errors, 1);
  }
}
