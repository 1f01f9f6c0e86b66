/*
 * Taps an object whose look changes with each tap and checks what it shows, plays or logs. The
 * tests configure the component first, run one frame, then tap through the room fixture.
 * touchCount carries the state between taps: it is the index of the sprite or clip that the next
 * tap will show.
 */
#include "world/state_changer_object.h"

#include <gtest/gtest.h>

#include "support/room_fixture.h"
#include "world/camera_controller.h"
#include "world/furniture_sounds.h"

using namespace platform;
using namespace testing_support;

namespace {

struct StateChanger : ::testing::Test {
  StateChangerObject& changer() {
    auto batch = room.batch();
    return room.pickable("Toaster", {0, 0}).addComponent<StateChangerObject>();
  }
  std::string look() { return tw->find("Toaster")->getComponent<SpriteRenderer>()->sprite.name; }

  TestWorld tw;
  RoomFixture room{tw};
};

}  // namespace

TEST_F(StateChanger, SpritesCycleFromTheConfiguredLookWithATapSoundEachTime) {
  StateChangerObject& s = changer();
  s.isSpriteBased = true;
  s.arrayOfSpritesToChangeWith = {Sprite{"room/a"}, Sprite{"room/b"}, Sprite{"room/c"}};
  // Starting at 1 makes the first tap show index 1, "room/b". After "room/c" the count has run
  // past the three sprites, so the third tap returns to "room/a".
  s.touchCount = 1;
  s.tappingSound = silentClip(tw.world(), "ding");
  tw.frames(1);
  EXPECT_EQ(s.gameObject().layer, "TappableObject");
  std::vector<std::string> shown;
  for (int tap = 0; tap < 4; ++tap) {
    room.touchDown({0, 0});
    EXPECT_TRUE(CameraController::stop);
    room.release();
    EXPECT_FALSE(CameraController::stop);
    shown.push_back(look());
    tw.frames(1);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"room/b", "room/c", "room/a", "room/b"}));
  EXPECT_EQ(soundsStarted(tw.world()), std::vector<std::string>(4, "ding@SoundManager"));
}

TEST_F(StateChanger, ClipsArePlayedByNameOnTheAnimator) {
  StateChangerObject& s = changer();
  auto controller = std::make_shared<AnimatorController>();
  for (const char* name : {"Glow", "Dim"})
    controller->clips.push_back(std::make_shared<AnimationClip>(AnimationClip{.name = name, .length = 1}));
  // The animator's controller and the component's array share the same clip objects, so a clip
  // chosen from the array also exists on the animator.
  s.gameObject().addComponent<Animator>().controller = controller;
  s.arrayOfAnimatioinClips = controller->clips;
  tw.frames(1);
  std::vector<std::string> played;
  // Three taps over two clips show the wrap back to "Glow".
  for (int tap = 0; tap < 3; ++tap) {
    room.tap({0, 0});
    played.push_back(s.gameObject().getComponent<Animator>()->currentClip()->name);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"Glow", "Dim", "Glow"}));
}

TEST_F(StateChanger, NothingToChangeWithIsReportedAndLeavesTheLookAlone) {
  struct Case {
    bool spriteBased;
    int touchCount;
    std::vector<Sprite> sprites;
    std::string look, log;
  } cases[] = {
      {true,
       0,
       {},
       "room/thing",
       "StateChangerObject on 'Toaster' has no sprites or sprite renderer to change its look with"},
      {false,
       0,
       {},
       "room/thing",
       "StateChangerObject on 'Toaster' has no clips or animator to change its look with"},
      // A count outside the cycle starts it again.
      {true, -3, {Sprite{"room/a"}, Sprite{"room/b"}}, "room/a", ""},
      {true, 7, {Sprite{"room/a"}, Sprite{"room/b"}}, "room/a", ""},
  };
  for (const Case& c : cases) {
    // Each case gets its own world and room, hiding the fixture's members, so a message logged in
    // one case cannot satisfy another.
    TestWorld tw;
    RoomFixture room(tw);
    StateChangerObject& s = room.pickable("Toaster", {0, 0}).addComponent<StateChangerObject>();
    s.isSpriteBased = c.spriteBased;
    // With two sprites, 7 must give index 0, "room/a"; a plain remainder would give 1, "room/b".
    s.touchCount = c.touchCount;
    s.arrayOfSpritesToChangeWith = c.sprites;
    tw.frames(1);
    room.tap({0, 0});
    EXPECT_EQ(s.gameObject().getComponent<SpriteRenderer>()->sprite.name, c.look);
    // An empty log text means the case makes no check on the log.
    EXPECT_TRUE(c.log.empty() || tw.logged(c.log)) << c.log;
  }
}
