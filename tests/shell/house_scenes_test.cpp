// The shell's scenes as shipped: the room selection offers what this build has, and every door of
// the front of the house, of the hall and of the lawn takes a tap to the scene its sign shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "scenes/room_registration.h"
#include "shell/go_to_new_scene_script.h"
#include "shell/loading_scene.h"
#include "shell/scene_table.h"
#include "support/test_world.h"

using testing_support::TestWorld;

TEST(SelectionScene, OffersACardForEveryRegisteredRoomInItsPlaceAndNothingElse) {
  TestWorld tw;
  ASSERT_TRUE(tw->loadSceneNow("1-Selection"));
  tw.frames(1);
  std::vector<std::string> cards;
  tw->forEachObject([&](platform::GameObject& o) {
    if (o.name.ends_with("Card")) cards.push_back(o.name);
  });
  std::vector<std::string> rooms;
  for (const rooms::RoomEntry& room : rooms::registered())
    rooms.push_back(std::string(room.caption) + "Card");
  EXPECT_EQ(cards, rooms);
  // The rooms of the house keep their places in the row, whatever joins them.
  const char* const places[] = {"HallCard", "KitchenCard", "Living RoomCard", "BedroomCard", "OutsideCard"};
  auto at = cards.begin();
  for (const char* card : places) {
    at = std::find(at, cards.end(), card);
    EXPECT_NE(at, cards.end()) << card << " missing or out of place";
  }
}

TEST(HouseScenes, EveryDoorLeadsWhereItsSignShows) {
  struct Door {
    const char* scene;
    const char* door;
    int leadsTo;
  };
  const Door doors[] = {
      {"5-House Exterior", "FrontDoor", SceneTable::kLobby},
      {"5-House Exterior", "KitchenDoor", SceneTable::kKitchen},
      {"5-House Exterior", "LivingRoomDoor", SceneTable::kLivingRoom},
      {"5-House Exterior", "BedroomDoor", SceneTable::kBedroom},
      {"1-Lobby", "DoorOutside", SceneTable::kHouseExterior},
      {"1-Lobby", "DoorToKitchen", SceneTable::kKitchen},
      {"1-Lobby", "DoorToLivingRoom", SceneTable::kLivingRoom},
      {"1-Lobby", "DoorToBedroom", SceneTable::kBedroom},
      {"5-House Exterior", "LawnGate", SceneTable::kLawn},
      {"1-Lobby", "DoorToLawn", SceneTable::kLawn},
      {"6-Lawn", "DoorToLobby", SceneTable::kLobby},
      {"6-Lawn", "GateToFront", SceneTable::kHouseExterior},
  };
  for (const Door& d : doors) {
    SCOPED_TRACE(std::string(d.scene) + " " + d.door);
    TestWorld tw;
    ASSERT_TRUE(tw->loadSceneNow(d.scene));
    tw.frames(1);
    platform::GameObject* door = tw->find(d.door);
    ASSERT_NE(door, nullptr);
    // Look at the door as a pan would, then tap its middle.
    platform::Camera& camera = *platform::Camera::main();
    const platform::Vec3 at = door->transform().position();
    camera.transform().setPosition({at.x, at.y, -10});
    tw.frames(1);
    const platform::Vec3 pixel = camera.worldToScreenPoint(at);
    tw->input().touchDown(0, {pixel.x, pixel.y});
    tw.frames(1);
    tw->input().touchUp(0);
    tw.seconds(1);
    EXPECT_EQ(LoadingScene::SceneNumber, d.leadsTo);
    EXPECT_EQ(tw->activeSceneName(), LoadingScene::kSceneName);
  }
}
