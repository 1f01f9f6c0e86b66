// The gaming room's coin jar and vending machines as the room builds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "core/game_manager.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "scenes/room_play.h"
#include "support/test_world.h"
#include "world/interactable.h"

using namespace platform;
using namespace testing_support;

namespace {

class GamingRoomCoins : public RoomScene {
 protected:
  GamingRoomCoins() { load("4-Gaming Room"); }

  Vec3 at(const std::string& path) { return tw->find(path)->transform().position(); }
  // Drags a thing to a world point (through `via` first, when given), with the camera at the jar.
  void carry(const std::string& name, Vec3 to, std::optional<Vec3> via = {}) {
    look(8);
    tw.frames(1);
    const Vec3 from = at(name);
    if (via) {
      tw->input().touchDown(0, pixelOf(tw, from));
      tw.frames(1);
      for (Vec3 p : {*via, to}) {
        tw->input().touchMove(0, pixelOf(tw, p));
        tw.frames(2);
      }
      tw->input().touchUp(0);
      tw.frames(1);
      tw.seconds(1.5);
      return;
    }
    dragPixels(tw, pixelOf(tw, from), pixelOf(tw, to), 12, 1.5);
  }
  void liftTheLid() {
    tapObject("JarLid");
    tw.seconds(1.6);
  }
  bool goodsFree(const char* machine) {
    Transform* goods = tw->find(machine)->transform().child(0);
    bool all = goods->childCount() > 0;
    for (int i = 0; i < goods->childCount(); ++i)
      all = all && goods->child(i)->gameObject().getComponent<Collider2D>()->enabled();
    return all;
  }
};

}  // namespace

TEST_F(GamingRoomCoins, TheJarStartsShutWithItsCoinsAndTheMachinesWithTheirGoods) {
  std::map<std::string, std::vector<std::string>> places;
  for (const StartPlace& s : starts) places[restingPlace(tw, s)].push_back(s.name);
  EXPECT_EQ(places.size(), 1u) << "everything is where it started";
  for (const char* coin : {"Coin1", "Coin2", "Coin3", "Coin4"})
    EXPECT_FALSE(tw->find(coin)->getComponent<Interactable>()->isAllowToDrag) << coin;
  EXPECT_FALSE(tw->find("JarMouth")->getComponent<Collider2D>()->enabled());
  EXPECT_FALSE(goodsFree("VendingMachine1"));
  EXPECT_FALSE(goodsFree("VendingMachine2"));
}

// Coins go into both machines and back into the jar, the goods come out: afterwards every thing is
// somewhere a child finds it again (a spent coin bought the goods).
TEST_F(GamingRoomCoins, CoinsAndGoodsEndWhereAChildFindsThem) {
  liftTheLid();
  EXPECT_TRUE(GameManager::lidOff);
  carry("Coin1", at("VendingMachine1/CoinSlot"));
  EXPECT_TRUE(goodsFree("VendingMachine1"));
  EXPECT_FALSE(goodsFree("VendingMachine2"));
  carry("Soda Can", {8.6f, -4.3f, 0});
  carry("Coin2", at("VendingMachine2/CoinSlot"));
  EXPECT_TRUE(goodsFree("VendingMachine2"));
  carry("Candy Bar 2", {10, -4.3f, 0});
  const Vec3 mouth = at("JarMouth");
  carry("Coin3", {6.6f, -4.3f, 0});
  carry("Coin3", mouth + Vec3(0, 0.3f, 0), Vec3(mouth.x, 1, 0));
  EXPECT_EQ(tw->find("Coin3")->transform().parent(), &tw->find("JarMouth/CoinSlots/Slot1")->transform());
  std::map<std::string, std::vector<std::string>> places;
  for (const StartPlace& s : starts) {
    const std::string place = restingPlace(tw, s);
    EXPECT_TRUE(accountedFor(place)) << s.name << ": " << place;
    places[place].push_back(s.name);
  }
  EXPECT_EQ(places["spent"], (std::vector<std::string>{"Coin1", "Coin2"}));
  EXPECT_EQ(places["coin jar"], (std::vector<std::string>{"Coin3"}));
  for (const char* thing : {"JarLid", "Soda Can", "Candy Bar 2"})
    EXPECT_EQ(std::count(places["ground"].begin(), places["ground"].end(), thing), 1) << thing;
}

// The room left with its lid off and entered again starts with the lid on; a tap takes it off.
TEST_F(GamingRoomCoins, LeftWithTheLidOffAndEnteredAgainTheLidComesOffAgain) {
  liftTheLid();
  ASSERT_TRUE(GameManager::lidOff);
  load("1-Lobby");
  load("4-Gaming Room");
  EXPECT_FALSE(GameManager::lidOff);
  EXPECT_NE(tw->find("JarLid")->transform().parent(), nullptr);
  liftTheLid();
  EXPECT_TRUE(GameManager::lidOff);
  EXPECT_EQ(tw->find("JarLid")->transform().parent(), nullptr);
  EXPECT_NEAR(glm::distance(at("JarLid"), Vec3(6.15f, -2.65f, 0)), 0, 1e-4);
  EXPECT_TRUE(tw->find("Coin1")->getComponent<Interactable>()->isAllowToDrag);
}
