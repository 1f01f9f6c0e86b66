// Sweeps over every scene this build ships, found from the scene table and the room registry: a scene is
// covered the day it is registered, with no list here to keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/gfx/image.h"
#include "platform/gfx/screenshot.h"
#include "platform/scene_registry.h"
#include "platform/scoped_temp_dir.h"
#include "platform/world.h"
#include "scenes/room_registration.h"
#include "shell/go_to_new_scene_script.h"
#include "shell/loading_scene.h"
#include "shell/scene_table.h"
#include "support/test_world.h"

using testing_support::ScopedTempDir;
using testing_support::TestWorld;

namespace {
// The scenes the game ships: every numbered scene this build has, the loading screen and the scenes
// loaded by name only (the games hub, the mini-games).
std::vector<std::string> shippedScenes() {
  std::vector<std::string> out{LoadingScene::kSceneName};
  for (int number : SceneTable::Built()) out.push_back(*SceneTable::NameOf(number));
  for (const std::string& name : SceneTable::ByNameOnly()) out.push_back(name);
  return out;
}

std::vector<std::string> errorLines(const TestWorld& tw) {
  std::vector<std::string> out;
  for (const std::string& line : tw.logLines())
    if (line.starts_with("error: ")) out.push_back(line);
  return out;
}
}  // namespace

// Every component that checks its wiring when its scene starts says nothing in a shipped scene.
TEST(RegisteredScenes, EveryOneStartsAndRunsWithoutAWiringComplaint) {
  for (const std::string& scene : shippedScenes()) {
    SCOPED_TRACE(scene);
    TestWorld tw;
    ASSERT_TRUE(tw->loadSceneNow(scene));
    tw.seconds(2);
    EXPECT_EQ(errorLines(tw), std::vector<std::string>{});
  }
}

// The scene draws a picture, and every sprite it asks for exists: no magenta and black checker.
TEST(RegisteredScenes, EveryOneDrawsWithEverySprite) {
  ScopedTempDir dir;
  for (const std::string& scene : shippedScenes()) {
    SCOPED_TRACE(scene);
    TestWorld tw;
    ASSERT_TRUE(tw->loadSceneNow(scene));
    tw.frames(2);
    const auto file = dir.path() / "frame.png";
    ASSERT_TRUE(platform::gfx::writeScreenshot(tw.world(), file, 320, 180));
    platform::gfx::Image frame;
    std::string error;
    ASSERT_TRUE(platform::gfx::readPng(file, frame, &error)) << error;
    const std::set<std::tuple<int, int, int>> colours = [&] {
      std::set<std::tuple<int, int, int>> out;
      for (const platform::gfx::Rgba8& p : frame.pixels) out.emplace(p.r, p.g, p.b);
      return out;
    }();
    EXPECT_GT(colours.size(), 8u) << "the frame is (nearly) one colour";
    EXPECT_FALSE(colours.contains({255, 0, 255})) << "a placeholder is drawn";
    EXPECT_EQ(errorLines(tw), std::vector<std::string>{});
  }
}

// The registered rooms are numbered scenes of this build, and every door in them opens onto one.
TEST(RegisteredRooms, AreNumberedAndEveryDoorLeadsToASceneOfThisBuild) {
  const std::vector<rooms::RoomEntry> rooms = rooms::registered();
  ASSERT_FALSE(rooms.empty());
  for (const rooms::RoomEntry& room : rooms) {
    SCOPED_TRACE(room.scene);
    EXPECT_EQ(SceneTable::NameOf(room.number), room.scene);
    EXPECT_TRUE(SceneTable::IsBuilt(room.number));
    EXPECT_NE(platform::scenes::find(room.scene), nullptr);
    TestWorld tw;
    ASSERT_TRUE(tw->loadSceneNow(room.scene));
    tw.frames(1);
    tw->forEachObject(
        [&](platform::GameObject& o) {
          if (auto* door = o.getComponent<GoToNewSceneScript>()) {
            EXPECT_TRUE(SceneTable::IsBuilt(door->sceneNumber)) << o.name << " -> " << door->sceneNumber;
          }
        },
        true);
  }
  for (int number : SceneTable::Built())
    EXPECT_NE(platform::scenes::find(*SceneTable::NameOf(number)), nullptr);
}
