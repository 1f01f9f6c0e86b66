#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/world.h"
#include "scenes/room_play.h"
#include "support/test_world.h"
#include "world/camera_controller.h"
#include "world/interactable.h"
#include "world/item_mover.h"

using namespace platform;
using namespace testing_support;

namespace {

// The kitchen's sky: a band along the top of the wall, over nothing a finger can pick.
constexpr float kSkyPixelY = 670;

class KitchenScene : public ::testing::Test {
 protected:
  KitchenScene() {
    EXPECT_TRUE(tw->loadSceneNow("2-Kitchen"));
    tw.frames(1);
    starts = startPlaces(tw);
  }

  // Puts the camera where the room shows the point (as a pan would), within its limits.
  void look(float x) {
    CameraController& cc = *CameraController::instance;
    Transform& camera = cc.transform();
    camera.setPosition({std::clamp(x, cc.minimum_CameraX, cc.maximum_CameraX), camera.position().y, -10});
  }

  const StartPlace& find(const std::string& name) const {
    auto found =
        std::find_if(starts.begin(), starts.end(), [&](const StartPlace& s) { return s.name == name; });
    EXPECT_NE(found, starts.end()) << name;
    return *found;
  }

  void expectAllAtRest() {
    std::map<std::string, int> counts;
    for (const StartPlace& s : starts) {
      const std::string place = restingPlace(tw, s);
      ++counts[place];
      EXPECT_TRUE(place == "start" || place == "ground" || place == "area") << s.name << ": " << place;
    }
    EXPECT_EQ(counts["start"] + counts["ground"] + counts["area"], static_cast<int>(starts.size()));
  }

  TestWorld tw;
  std::vector<StartPlace> starts;
};

}  // namespace

TEST_F(KitchenScene, IsWiredAsARoom) {
  EXPECT_GE(starts.size(), 15u);
  for (const std::string& line : tw.logLines()) ADD_FAILURE() << "logged while starting: " << line;
  Camera* camera = Camera::main(tw.world());
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject().tag, "MainCamera");
  EXPECT_EQ(camera->orthographicSize, 5);
  EXPECT_EQ(camera->transform().position().z, -10);
  EXPECT_NE(camera->gameObject().getComponent<ItemMover>(), nullptr);
  EXPECT_EQ(CameraController::instance->gameObject().getComponent<Camera>(), camera);
  EXPECT_GT(CameraController::instance->maximum_CameraX, 5) << "the kitchen is wider than the screen";
  EXPECT_NE(tw->findWithTag("trash"), nullptr);
  EXPECT_NE(tw->findWithTag("Balloon"), nullptr);
  EXPECT_NE(tw->findWithTag("Ground"), nullptr);
  for (const StartPlace& s : starts) {
    EXPECT_FALSE(s.item->arrayOfAreasToCollideWith.empty()) << s.name << " can go nowhere";
    EXPECT_EQ(restingPlace(tw, s), "start") << s.name;
  }
}

TEST_F(KitchenScene, EveryThingDraggedIntoTheSkyAndLetGoComesToRest) {
  for (const StartPlace& s : starts) {
    const Vec3 at = s.item->transform().position();
    look(at.x);
    tw.frames(1);
    const Vec2 from = pixelOf(tw, at);
    tw->input().touchDown(0, from);
    tw.frames(1);
    EXPECT_EQ(ItemMover::selectedItem.get(), &s.item->gameObject()) << s.name << " was not picked up";
    tw->input().touchUp(0);
    tw.seconds(1);
    dragPixels(tw, from, {from.x, kSkyPixelY});
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
  }
  tw.seconds(1);
  expectAllAtRest();
  // Dropped straight down from the sky, each thing lands on what is below it: back on the counter,
  // hob, rack, shelf or table it came from, or on the floor.
  for (const StartPlace& s : starts) {
    const std::string place = restingPlace(tw, s);
    EXPECT_TRUE(place == (s.item->isOnGround ? "ground" : "area") || place == "start")
        << s.name << ": " << place;
  }
}

TEST_F(KitchenScene, TenThousandRandomTouchesLeaveEveryThingVisibleInTheRoom) {
  Random random(20240601);
  const Screen screen = tw->screen();
  tw->find("DoorToLobby")->setActive(false);  // the stream stays in the kitchen
  for (int touch = 1; touch <= 10000; ++touch) {
    Vec2 finger{random.range(0.0f, float(screen.width)), random.range(0.0f, float(screen.height))};
    tw->input().touchDown(0, finger);
    tw.frames(1);
    for (int moves = random.range(0, 6); moves > 0; --moves) {
      finger += Vec2{random.range(-150.0f, 150.0f), random.range(-150.0f, 150.0f)};
      finger = glm::clamp(finger, Vec2{0, 0}, Vec2{float(screen.width), float(screen.height)});
      tw->input().touchMove(0, finger);
      tw.frames(random.range(1, 3));
    }
    tw->input().touchUp(0);
    tw.frames(random.range(1, 8));
    if (touch % 2500 == 0) {
      SCOPED_TRACE(testing::Message() << "after " << touch << " touches");
      tw.seconds(1.5);
      expectAllAtRest();
    }
  }
}

TEST_F(KitchenScene, TheBinHandsThingsBackAtTheirStart) {
  look(tw->find("Bin")->transform().position().x);
  tw.frames(1);
  const Vec2 bin = pixelOf(tw, tw->find("Bin")->transform().position());
  for (const char* name : {"Apple", "CupYellow"}) {
    const StartPlace& thing = find(name);
    dragPixels(tw, pixelOf(tw, thing.position), bin);
    EXPECT_EQ(restingPlace(tw, thing), "start") << name;
    EXPECT_EQ(thing.item->transform().localScale(), (Vec3{1, 1, 1})) << name;
  }
}

// The balloon is a root object tagged "Balloon": dropped where it is reset, it goes back to where
// it was picked up rather than to its start. Dropped into the bin it is reset while it is still
// the child of the bin's point, so its pick-up position must be a world position again, not an
// offset from the bin.
TEST_F(KitchenScene, TheBalloonDroppedInTheBinComesBackWhereItWasPickedUp) {
  const StartPlace& balloon = find("Balloon");
  // First moved a little along the floor, clear of everything else...
  dragPixels(tw, pixelOf(tw, balloon.position), pixelOf(tw, balloon.position) + Vec2{100, 0});
  const Vec3 pickedUpAt = balloon.item->transform().position();
  ASSERT_EQ(restingPlace(tw, balloon), "ground");
  // ...then picked up there and dropped into the bin.
  look(tw->find("Bin")->transform().position().x);
  tw.frames(1);
  tw->input().touchDown(0, pixelOf(tw, pickedUpAt));
  tw.frames(1);
  ASSERT_EQ(ItemMover::selectedItem.get(), &balloon.item->gameObject());
  tw->input().touchUp(0);
  tw.seconds(0.5);
  dragPixels(tw, pixelOf(tw, pickedUpAt), pixelOf(tw, tw->find("Bin")->transform().position()));
  EXPECT_LT(glm::length(balloon.item->transform().position() - pickedUpAt), 1e-3f)
      << "at " << balloon.item->transform().position().x << ", " << balloon.item->transform().position().y;
  EXPECT_EQ(balloon.item->transform().parent(), nullptr);
  EXPECT_EQ(balloon.item->transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(restingPlace(tw, balloon), "ground");
}

TEST_F(KitchenScene, ThingsOnTheFloorDrawInFrontOfThoseStandingHigher) {
  Interactable& teddy = *find("Teddy").item;
  Interactable& car = *find("ToyCar").item;
  EXPECT_GT(teddy.GetLowesetSortingOrder(), car.GetHighestSortingOrder()) << "the teddy stands lower";
  // The car driven down in front of the teddy's feet now draws over it.
  const Vec3 carAt = car.transform().position();
  dragPixels(tw, pixelOf(tw, carAt), pixelOf(tw, {carAt.x, -4.4f, 0}));
  EXPECT_EQ(car.transform().position().y, -4.4f);
  EXPECT_GT(car.GetLowesetSortingOrder(), teddy.GetHighestSortingOrder());
}
