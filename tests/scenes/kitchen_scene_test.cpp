#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/enable_disable_items.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/particle_system.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "scenes/room_play.h"
#include "support/test_world.h"
#include "world/camera_controller.h"
#include "world/interactable.h"
#include "world/item_mover.h"
#include "world/locker_object.h"
#include "world/placing_object_data.h"

using namespace platform;
using namespace testing_support;

namespace {

// The kitchen's sky: a band along the top of the wall, over nothing a finger can pick.
constexpr float kSkyPixelY = 670;

class KitchenScene : public RoomScene {
 protected:
  KitchenScene() { load("2-Kitchen"); }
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
  std::map<std::string, std::vector<std::string>> places;
  for (const StartPlace& s : starts) {
    EXPECT_FALSE(s.item->arrayOfAreasToCollideWith.empty()) << s.name << " can go nowhere";
    places[restingPlace(tw, s)].push_back(s.name);
  }
  EXPECT_EQ(places["closed cupboard"],
            (std::vector<std::string>{"Juice", "IceCream", "Yogurt", "Cookies", "Jam"}));
  EXPECT_EQ(places["dispenser"],
            (std::vector<std::string>{"Pear", "Grapes", "Strawberry", "Tomato", "Potato"}));
  EXPECT_EQ(places["start"].size() + 10, starts.size());
}

TEST_F(KitchenScene, EveryThingDraggedIntoTheSkyAndLetGoComesToRest) {
  for (const StartPlace& s : takeable()) {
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
  // Dropped straight down from the sky, each thing lands on what is below it: back on the counter,
  // hob, rack, shelf or table it came from, or on the floor.
  for (const StartPlace& s : takeable()) {
    const std::string place = restingPlace(tw, s);
    EXPECT_TRUE(place == (s.item->isOnGround ? "ground" : "area") || place == "start")
        << s.name << ": " << place;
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

// The family's glasses are kept on the dish rack's board at the room's origin: let go loose on the
// floor they float back there, put on the counter they stay.
TEST_F(KitchenScene, TheGlassesLeftLooseFloatHomeToTheDishRackAndStayWherePut) {
  const StartPlace& glasses = find("Glasses");
  Transform& t = glasses.item->transform();
  ASSERT_EQ(glasses.position, (Vec3{0, 0, 0}));
  const Vec3 floor{5, -3, 0};
  dragPixels(tw, pixelOf(tw, glasses.position), pixelOf(tw, floor), 12, 0.1);
  const float away = glm::length(t.position());
  EXPECT_GT(away, 4) << "let go on the floor";
  tw.seconds(0.4);
  EXPECT_LT(glm::length(t.position()), away) << "on its way home";
  tw.seconds(1);
  EXPECT_EQ(restingPlace(tw, glasses), "start");
  const Transform& counter = *tw->find("CounterTop")->getComponent<PlacingObjectData>()->arrayOfPoints[4];
  look(counter.position().x / 2);
  tw.frames(1);
  dragPixels(tw, pixelOf(tw, t.position()), pixelOf(tw, counter.position()), 12, 2);
  EXPECT_EQ(t.parent(), &counter);
  EXPECT_EQ(restingPlace(tw, glasses), "area");
}

TEST_F(KitchenScene, TheFridgeGivesOutItsFoodOnlyWhileOpenAndKeepsWhatIsPutIn) {
  const StartPlace& juice = find("Juice");
  const StartPlace& cheese = find("Cheese");
  LockerObject& fridge = *tw->find("Fridge")->getComponent<LockerObject>();
  tapObject("Fridge");
  ASSERT_EQ(fridge.CurrentState(), lockerState::open);
  tw.seconds(0.2);
  EXPECT_EQ(restingPlace(tw, juice), "start");
  // The juice onto the counter's free end, the cheese into the fridge.
  dragPixels(tw, pixelOf(tw, juice.position), pixelOf(tw, {-5.7f, 1.2f, 0}));
  EXPECT_EQ(juice.item->transform().parent()->parent(), &tw->find("CounterTop")->transform());
  dragPixels(tw, pixelOf(tw, cheese.item->transform().position()), pixelOf(tw, {-14, 0.2f, 0}));
  EXPECT_EQ(cheese.item->transform().parent()->parent(), &tw->find("FridgeMiddle")->transform());
  tapObject("Fridge");
  EXPECT_EQ(fridge.CurrentState(), lockerState::close);
  EXPECT_EQ(restingPlace(tw, juice), "area");
  EXPECT_EQ(restingPlace(tw, cheese), "closed cupboard");
  EXPECT_EQ(restingPlace(tw, find("IceCream")), "closed cupboard");
}

TEST_F(KitchenScene, EveryPieceOfFurnitureAnswersATap) {
  auto playing = [&](const std::string& clip) {
    for (const auto& v : tw->audio().recording()->voices())
      if (v.clip == clip) return true;
    return false;
  };
  tapObject("Radio");
  EXPECT_TRUE(tw->find("RadioNotes")->activeSelf());
  EXPECT_TRUE(playing("radio_tune"));
  tapObject("Radio");
  EXPECT_FALSE(playing("radio_tune"));

  tapObject("Faucet");
  EXPECT_GT(tw->find("Faucet")->getComponentInChildren<ParticleSystem>()->particleCount(), 0);
  EXPECT_TRUE(playing("water_run"));
  tw.seconds(1.3);
  EXPECT_FALSE(playing("water_run")) << "the water stops with the splash";

  std::vector<std::string> looks;
  for (int tap = 0; tap < 3; ++tap) {
    tapObject("Oven");
    looks.push_back(tw->find("Oven")->getComponent<SpriteRenderer>()->sprite.name);
  }
  EXPECT_EQ(looks, (std::vector<std::string>{"kitchen/oven_on", "kitchen/oven_cake", "kitchen/oven_off"}));

  tapObject("FruitBasket");
  const StartPlace& pear = find("Pear");
  EXPECT_TRUE(pear.item->gameObject().activeSelf());
  EXPECT_TRUE(pear.item->isAllowToDrag);
  EXPECT_EQ(restingPlace(tw, pear), "start") << "it comes out where it waited, above the basket";

  // The crate puts a tomato into the finger that tapped it (once the picker has settled the last
  // tap: within 0.05 s of a tap's end a new drag would be dropped at once).
  const Vec3 crate = tw->find("VeggieCrate")->transform().position();
  look(crate.x);
  tw.seconds(0.1);
  tw->input().touchDown(0, pixelOf(tw, crate));
  tw.frames(1);
  EXPECT_EQ(ItemMover::selectedItem.get(), &find("Tomato").item->gameObject());
  dragPixels(tw, pixelOf(tw, crate), pixelOf(tw, crate) + Vec2{200, -60});
  EXPECT_EQ(restingPlace(tw, find("Tomato")), "ground");
}

TEST_F(KitchenScene, ItsSuspensionFreezesTheWholeRoomAndBringsItBack) {
  EnableDisableItems* suspension = EnableDisableItems::instance.get();
  ASSERT_NE(suspension, nullptr);
  EXPECT_FALSE(tw->input().multiTouchEnabled());
  auto names = [](const EnableDisableItems::ObjectList& list) {
    std::vector<std::string> out;
    for (const auto& o : list) out.push_back(o->name);
    return out;
  };
  EXPECT_EQ(names(suspension->lockers), (std::vector<std::string>{"Fridge", "Cabinet"}));
  // Every one of the seven in the bar has an emoji panel: its smiley, five faces and its red cross.
  std::vector<std::string> tapObjects;
  for (int character = 0; character < 7; ++character)
    for (const char* control : {"EmojiButton", "Emoji_laugh", "Emoji_love", "Emoji_sad", "Emoji_surprised",
                                "Emoji_angry", "CloseButton"})
      tapObjects.push_back(control);
  for (const char* furniture : {"Radio", "Faucet", "Oven", "FruitBasket", "VeggieCrate", "DoorToLobby",
                                "OrangeDispenser", "AppleDispenser", "RecipeBook"})
    tapObjects.push_back(furniture);
  EXPECT_EQ(names(suspension->tapObject), tapObjects);
  EXPECT_EQ(suspension->dragObject.size(), starts.size());
  EXPECT_TRUE(suspension->hasCameraController);

  const StartPlace& teddy = find("Teddy");
  LockerObject& fridge = *tw->find("Fridge")->getComponent<LockerObject>();
  auto pan = [&] {
    const float before = CameraController::instance->transform().position().x;
    dragPixels(tw, {400, 670}, {900, 670}, 6, 0.2);
    return CameraController::instance->transform().position().x != before;
  };
  suspension->DisableInteractiveItems();
  tapObject("Fridge");
  EXPECT_EQ(fridge.CurrentState(), lockerState::close);
  tapObject("Oven");
  EXPECT_EQ(tw->find("Oven")->getComponent<SpriteRenderer>()->sprite.name, "kitchen/oven_off");
  look(teddy.position.x);
  tw.frames(1);
  dragPixels(tw, pixelOf(tw, teddy.position), pixelOf(tw, teddy.position) + Vec2{200, 0});
  EXPECT_EQ(restingPlace(tw, teddy), "start");
  EXPECT_FALSE(pan());

  suspension->EnableInteractiveItems();
  EXPECT_FALSE(find("Juice").item->isAllowToDrag) << "still shut in the fridge";
  tapObject("Fridge");
  EXPECT_EQ(fridge.CurrentState(), lockerState::open);
  tw.seconds(0.2);
  EXPECT_TRUE(find("Juice").item->isAllowToDrag);
  look(teddy.position.x);
  tw.frames(1);
  dragPixels(tw, pixelOf(tw, teddy.position), pixelOf(tw, teddy.position) + Vec2{200, 0});
  EXPECT_EQ(restingPlace(tw, teddy), "ground");
  EXPECT_TRUE(pan());
}

TEST_F(KitchenScene, ATouchWhereTheMilkOverlapsTheTeapotTakesTheMilkDrawnInFront) {
  const StartPlace& milk = find("Milk");
  const StartPlace& teapot = find("Tea Pot");
  auto* milkSprite = milk.item->gameObject().getComponent<SpriteRenderer>();
  auto* teapotSprite = teapot.item->gameObject().getComponent<SpriteRenderer>();
  ASSERT_EQ(milkSprite->sortingOrder, teapotSprite->sortingOrder) << "the shelf draws both at its order";
  const Bounds teapotBounds = teapotSprite->bounds();
  const Bounds milkBounds = milkSprite->bounds();
  ASSERT_LT(milkBounds.min().x, teapotBounds.max().x) << "the milk lies over the teapot's side";
  look(milk.position.x);
  const float x = (milkBounds.min().x + teapotBounds.max().x) / 2;
  tw->input().touchDown(0, pixelOf(tw, {x, milk.position.y, 0}));
  tw.frames(1);
  EXPECT_EQ(ItemMover::selectedItem.get(), &milk.item->gameObject());
}
