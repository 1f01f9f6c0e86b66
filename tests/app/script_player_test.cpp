/*
 * Plays parsed scripts against a test world and compares what the game's input reports with what
 * the script asked for. Text goes through the parser into a ScriptPlayer, which advances the
 * world. Meanwhile a probe behaviour in that world writes each touch or back key event into a
 * vector of strings. The tests then compare that vector, the world's frame count, its log and the
 * player's own output lines. World and vectors live as long as one test, so results of several
 * play() calls add up.
 */
#include "app/script_player.h"

#include <gtest/gtest.h>

#include "platform/app_services.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "support/test_world.h"

namespace {

// Writes down, frame by frame, what input reports for finger 0 and the back key.
class InputProbe final : public platform::Behaviour {
  PLATFORM_COMPONENT(InputProbe)
 public:
  std::vector<std::string>* seen = nullptr;
  void Update() override {
    platform::Input& in = world().input();
    if (auto t = in.touchOfFinger(0)) {
      // Indexed by the numeric value of the touch phase, so the names must stay in the order of
      // that enum.
      static const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
      // The casts cut off fractions instead of rounding: a touch at x 66.67 is written as 66.
      seen->push_back(std::string(phases[static_cast<int>(t->phase)]) + " " +
                      std::to_string(static_cast<int>(t->position.x)) + " " +
                      std::to_string(static_cast<int>(t->position.y)));
    }
    // Tested apart from the touch, so a frame can report both; the touch then comes first.
    if (in.keyDownThisFrame(platform::Key::Back)) seen->push_back("back down");
    if (in.keyUpThisFrame(platform::Key::Back)) seen->push_back("back up");
  }
};

class Player : public ::testing::Test {
 protected:
  // The probe writes through a pointer to seen. Members are destroyed in reverse order, so the
  // vector goes before the world does: the probe must not use the pointer while being torn down.
  Player() { tw->createObject("Probe").addComponent<InputProbe>().seen = &seen; }

  // Plays the script; returns whether every @NAME resolved.
  bool play(const std::string& text) {
    // A parse error is the text alternative of the result. It fails the test here, so a false
    // return alone would not tell it from an unresolved name.
    auto parsed = app::script::parse(text, "p.script");
    if (auto* error = std::get_if<std::string>(&parsed)) {
      ADD_FAILURE() << *error;
      return false;
    }
    // A new player for each call, on the same world: finger state kept by the player does not
    // carry over, but frameCount and the network state do.
    app::ScriptPlayer player(tw.world(), [&](const std::string& line) { out.push_back(line); });
    player.play(std::get<app::script::Script>(parsed));
    return !player.hadUnresolvedObjects();
  }

  void addCamera() {
    platform::GameObject& camera = tw->createObject("Main Camera");
    camera.tag = "MainCamera";
    // Ten units back on z, so objects at z 0 lie in front of the camera.
    camera.transform().setPosition({0, 0, -10});
    camera.addComponent<platform::Camera>().orthographicSize = 5;
  }

  testing_support::TestWorld tw;
  std::vector<std::string> seen;
  std::vector<std::string> out;
};

TEST_F(Player, MovesInterpolateOneEventAFrameAndEveryEventGetsItsFrame) {
  // At 60 frames a second 0.05 s is 3 frames, so the first move lands on thirds of the way: 10 20,
  // 20 40, 30 60. A move without a time takes one frame.
  EXPECT_TRUE(play("down 0 0\nmove 30 60 0.05\nmove 31 61\nup\nframes 1\nkey back\nframes 1\n"));
  EXPECT_EQ(seen, (std::vector<std::string>{"Began 0 0", "Moved 10 20", "Moved 20 40", "Moved 30 60",
                                            "Moved 31 61", "Ended 31 61", "back down", "back up"}));
  // In script order: down 1, the long move 3, the short move 1, up 1, frames 1, key back 2 (down,
  // then up), frames 1.
  EXPECT_EQ(tw->time().frameCount, 1 + 3 + 1 + 1 + 1 + 2 + 1);
}

TEST_F(Player, TapAndDragTakeTheirFrames) {
  EXPECT_TRUE(play("tap 5 6\ndrag 0 0 100 0 0.05\n"));
  EXPECT_EQ(seen, (std::vector<std::string>{"Began 5 6", "Ended 5 6", "Began 0 0", "Moved 33 0", "Moved 66 0",
                                            "Moved 100 0", "Ended 100 0"}));
  // A tap is a press frame and a release frame. The drag presses, moves for 3 frames and releases;
  // its thirds of 100 are cut to 33 and 66.
  EXPECT_EQ(tw->time().frameCount, 2 + 1 + 3 + 1);
}

TEST_F(Player, ObjectsArePlacedThroughTheMainCameraOrTheirUiRectangle) {
  addCamera();
  tw->createObject("Toy").transform().setPosition({2, 1, 0});
  platform::GameObject& canvas = tw->createObject("Canvas");
  // The same size as the screen, so a canvas unit is one pixel.
  canvas.addComponent<platform::Canvas>().referenceResolution = {1280, 720};
  platform::GameObject& button = tw->createObject("Button", &canvas.transform());
  auto& rect = button.addComponent<platform::RectTransform>();
  rect.anchoredPosition = {100, 50};
  rect.sizeDelta = {200, 100};

  // 720 pixels show 10 world units: 72 pixels a unit from the centre of the 1280x720 screen.
  EXPECT_TRUE(play("tap @Toy\ntap @Canvas/Button\n"));
  // Toy at (2, 1) gives 640 + 2 * 72 = 784 and 360 + 72 = 432. The button sits 100 and 50 from the
  // centre: 740 and 410.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"Began 784 432", "Ended 784 432", "Began 740 410", "Ended 740 410"}));
}

TEST_F(Player, UnresolvedObjectsSkipTheirInputButKeepTheirFrames) {
  tw->createObject("Toy");
  // Toy exists but there is no camera to project it, while Ghost does not exist at all. The move
  // and the up have good arguments, yet no finger went down, so they produce no touch either.
  EXPECT_FALSE(play("tap @Toy\ndown @Ghost\nmove 5 5 0.1\nup\ndump @Ghost\n"));
  EXPECT_TRUE(seen.empty());
  // The tap keeps 2 frames, down 1, the 0.1 s move 6 and up 1; the dump takes none.
  EXPECT_EQ(tw->time().frameCount, 2 + 1 + 6 + 1);
  EXPECT_EQ(tw.logLines(),
            (std::vector<std::string>{"error: no main camera to place Toy on screen",
                                      "error: no object named Ghost", "error: no object named Ghost"}));
  EXPECT_TRUE(out.empty());
}

TEST_F(Player, NetworkAndDumpsActAtOnce) {
  tw->createObject("Shelf").setActive(false);
  EXPECT_TRUE(play("net offline\n"));
  EXPECT_EQ(tw->app().reachability(), platform::Reachability::NotReachable);
  EXPECT_TRUE(play("net online\ndump\ndump @Probe\n"));
  EXPECT_EQ(tw->app().reachability(), platform::Reachability::ViaLocalAreaNetwork);
  // No frame has run, which is also why the two dumps of Probe compared below can be equal text.
  EXPECT_EQ(tw->time().frameCount, 0);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_TRUE(out[0].starts_with(R"(obj: {"name":"Probe",)")) << out[0];
  // A dump without a name includes inactive objects.
  EXPECT_TRUE(out[1].starts_with(R"(obj: {"name":"Shelf","path":"Shelf","active":false,)")) << out[1];
  EXPECT_EQ(out[2], out[0]);
}

// The documented stream of `random`, drawn in reading order: x, y of the press, the number of moves,
// each move's x, y and then its frames, the pause. A build that evaluates call arguments in another
// order would play different touches.
TEST_F(Player, RandomTouchesDrawInReadingOrder) {
  const int touches = 4;
  const std::uint64_t seed = 9;
  EXPECT_TRUE(play("random " + std::to_string(touches) + " " + std::to_string(seed) + "\n"));

  platform::Random r(seed);
  const float w = float(tw->screen().width), h = float(tw->screen().height);
  auto point = [&] {
    // Two statements fix the order of the draws; as two arguments of one call their order would be
    // unspecified.
    const float x = r.range(0.0f, w);
    const float y = r.range(0.0f, h);
    return platform::Vec2(x, y);
  };
  auto text = [](const char* phase, platform::Vec2 p) {
    return std::string(phase) + " " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y));
  };
  std::vector<std::string> expected;
  int movesSeen = 0;
  for (int i = 0; i < touches; ++i) {
    platform::Vec2 at = point();
    expected.push_back(text("Began", at));
    const int moves = r.range(0, 4);
    for (int m = 0; m < moves; ++m, ++movesSeen) {
      const platform::Vec2 to = point();
      const int frames = r.range(1, 12);
      for (int f = 1; f <= frames; ++f)
        expected.push_back(text("Moved", f == frames ? to : at + (to - at) * (float(f) / frames)));
      at = to;
    }
    expected.push_back(text("Ended", at));
    // The pause shows nothing to the probe, but its draw must be taken or every later touch would
    // read the stream one number off.
    r.range(1, 5);
  }
  ASSERT_GT(movesSeen, 0) << "pick a seed whose touches move";
  EXPECT_EQ(seen, expected);
}

}  // namespace
