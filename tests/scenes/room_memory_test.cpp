// The house remembers: a room is shown again as the child left it, after going to another room
// and after a restart (the same settings store read again).
#include "world/room_memory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/random.h"
#include "platform/settings_store.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "scenes/room_play.h"
#include "scenes/room_registration.h"
#include "shell/setting_script.h"
#include "support/test_world.h"
#include "ui/parental_gate.h"
#include "world/character_manager.h"
#include "world/interactable.h"
#include "world/item_mover.h"
#include "world/state_changer_object.h"

using namespace platform;
using namespace testing_support;

namespace {

constexpr const char* kKitchen = "2-Kitchen";

// Hidden ones too (the shelves of a shut fridge).
GameObject& named(TestWorld& tw, const std::string& name) {
  GameObject* o = nullptr;
  tw->forEachObjectUntil(
      [&](GameObject& each) { return (o = each.name == name ? &each : nullptr) != nullptr; });
  EXPECT_NE(o, nullptr) << name;
  return *o;
}

// Where a thing is: the names of its parents from the root, and its local position.
struct Where {
  std::string parents;
  Vec3 local;
  bool operator==(const Where&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Where& w) {
  return out << "[" << w.parents << "] (" << w.local.x << ", " << w.local.y << ", " << w.local.z << ")";
}
Where whereIs(TestWorld& tw, const std::string& name) {
  const Transform& t = named(tw, name).transform();
  std::string parents;
  for (const Transform* p = t.parent(); p; p = p->parent()) parents = p->gameObject().name + "/" + parents;
  return {parents, t.localPosition()};
}

// What a settled drop leaves: the thing a child of `parent` at `local`.
void putOn(TestWorld& tw, const std::string& name, Transform* parent, Vec3 local, bool onGround = false) {
  GameObject& o = named(tw, name);
  o.transform().setParent(parent, false);
  o.transform().setLocalPosition(local);
  o.getComponent<Interactable>()->isOnGround = onGround;
}

Transform* point(TestWorld& tw, const std::string& area, int index) {
  return named(tw, area).transform().child(index);
}

CharacterManager& character(TestWorld& tw, const std::string& name) {
  return *named(tw, name).getComponent<CharacterManager>();
}

// A character taken out of the bar and stood on the floor, as a drop on the floor leaves it.
void standOnFloor(TestWorld& tw, const std::string& name, Vec3 at) {
  CharacterManager& c = character(tw, name);
  c.transform().setParent(nullptr, false);
  c.transform().setPosition(at);
  c.transform().setLocalScale(c.originalScale);
  c.isInCharacterBar = false;
  c.isOnGround = true;
  c.ShowBodyAreas(true);
}

// Every built thing's name, as many times as the room has it.
std::map<std::string, int> thingCounts(TestWorld& tw) {
  std::map<std::string, int> out;
  tw->forEachObject([&](GameObject& o) {
    if (o.getComponent<Interactable>()) ++out[o.name];
  });
  return out;
}

class RoomMemoryTest : public RoomScene {
 protected:
  void SetUp() override { load(kKitchen); }
  // Lets the arrangement settle and be written, then leaves for the lobby and comes back.
  void leaveAndComeBack() {
    tw.seconds(1);
    ASSERT_TRUE(tw->loadSceneNow("1-Lobby"));
    tw.frames(2);
    ASSERT_TRUE(tw->loadSceneNow(kKitchen));
    tw.frames(1);
  }
};

}  // namespace

// Things in every kind of place come back there, and nothing is doubled or lost on the way.
TEST_F(RoomMemoryTest, ThingsComeBackWhereTheyWereLeft) {
  const auto countsBefore = thingCounts(tw);
  struct Case {
    const char* thing;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"Teddy",
       [&] {
         putOn(tw, "Teddy", point(tw, "TableTop", 0), {0, 0, 0});
       }},
      {"Ball",
       [&] {
         putOn(tw, "Ball", &named(tw, "ShelfTop").transform(), {0.7f, -0.1f, 0});
       }},
      {"Bread",
       [&] {
         putOn(tw, "Bread", nullptr, {2.5f, -3.6f, 0}, true);
       }},
      {"Cheese",
       [&] {
         putOn(tw, "Cheese", point(tw, "FridgeMiddle", 0), {0, 0, 0});
       }},
      {"Zoe",
       [&] {
         standOnFloor(tw, "Zoe", {8, -3.5f, 0});
       }},
      {"Apple",
       [&] {
         standOnFloor(tw, "Zoe", {8, -3.5f, 0});
         putOn(tw, "Apple", character(tw, "Zoe").arrayOfHands[0].get(), {0, 0, 0});
       }},
      {"Grandpa",
       [&] {
         putOn(tw, "Grandpa", point(tw, "ChairSeat", 0), {0, 0, 0});
       }},
  };
  std::map<std::string, Where> left;
  for (const Case& c : cases) c.arrange();
  for (const Case& c : cases) left[c.thing] = whereIs(tw, c.thing);
  // The oven tapped twice: on, then the cake inside.
  auto* oven = named(tw, "Oven").getComponent<StateChangerObject>();
  for (int tap = 0; tap < 2; ++tap) {
    oven->StartActivity();
    oven->StopActivity();
  }
  const std::string ovenLook = named(tw, "Oven").getComponent<SpriteRenderer>()->sprite.name;
  ASSERT_EQ(ovenLook, "kitchen/oven_cake");
  const int ovenCount = oven->touchCount;
  character(tw, "Zoe").ChangeMyDressTo(1);
  character(tw, "Zoe").currentDressNumber = 1;
  ASSERT_NE(left["Zoe"], whereIs(tw, "Grandpa"));

  leaveAndComeBack();
  for (const Case& c : cases) EXPECT_EQ(whereIs(tw, c.thing), left[c.thing]) << c.thing;
  EXPECT_FALSE(character(tw, "Zoe").isInCharacterBar);
  EXPECT_TRUE(character(tw, "Zoe").arrayOfHands[0]->gameObject().activeSelf()) << "her hands work again";
  EXPECT_EQ(character(tw, "Zoe").currentDressNumber, 1);
  EXPECT_FALSE(character(tw, "Zoe").defaultDress->activeSelf());
  EXPECT_EQ(named(tw, "Oven").getComponent<SpriteRenderer>()->sprite.name, ovenLook);
  EXPECT_EQ(named(tw, "Oven").getComponent<StateChangerObject>()->touchCount, ovenCount);
  EXPECT_EQ(thingCounts(tw), countsBefore);
  for (const StartPlace& s : startPlaces(tw)) EXPECT_TRUE(accountedFor(restingPlace(tw, s))) << s.name;
  for (const std::string& line : tw.logLines())
    EXPECT_THAT(line, testing::Not(testing::StartsWith("error: "))) << line;

  // A thing put back at its start stays there the next time too.
  putOn(tw, "Teddy", nullptr, find("Teddy").position, true);
  leaveAndComeBack();
  EXPECT_EQ(whereIs(tw, "Teddy").parents, "");
}

// A place a newer build no longer has, or one taken by a thing that is not coming back (one this
// build adds): the thing starts where the room puts it, with one line, and the rest comes back.
TEST_F(RoomMemoryTest, ThingWhosePlaceIsGoneOrTakenStartsAtItsStart) {
  putOn(tw, "Teddy", point(tw, "CounterTop", 4), {0, 0, 0});
  putOn(tw, "Ball", &named(tw, "ShelfTop").transform(), {0.5f, 0, 0});
  putOn(tw, "ToyCar", &named(tw, "ShelfTop").transform(), {-0.5f, 0, 0});
  tw.seconds(1);
  auto& settings = tw->settings();
  const std::string key = RoomMemory::keyOf(kKitchen);
  ASSERT_NE(settings.findBlob(key), nullptr);
  std::string bytes = settings.findBlob(key)->bytes;
  auto lineOf = [&](const std::string& thing) {
    const std::size_t start = bytes.find("thing\t" + thing + "\t");
    EXPECT_NE(start, std::string::npos) << thing;
    return std::pair{start, bytes.find('\n', start) - start};
  };
  auto [teddy, teddyLength] = lineOf("Teddy#0");
  std::string teddyLine = bytes.substr(teddy, teddyLength);
  teddyLine.replace(teddyLine.find("CounterTop#0"), 12, "DiningTable#0");  // renamed by a newer build
  bytes.replace(teddy, teddyLength, teddyLine);
  // The red cup as a thing this build adds: it has no saved place and keeps its start, the counter's
  // first point, where the ball was left.
  const auto [cup, cupLength] = lineOf("CupRed#0");
  bytes.erase(cup, cupLength + 1);
  auto [ball, ballLength] = lineOf("Ball#0");
  std::string ballLine = bytes.substr(ball, ballLength);
  ballLine.replace(ballLine.find("ShelfTop#0"), 10, "CounterTop#0/Point1#0");
  bytes.replace(ball, ballLength, ballLine);
  settings.setBlob(key, {RoomMemory::kFormatVersion, bytes});

  ASSERT_TRUE(tw->loadSceneNow("1-Lobby"));
  tw.clearLog();
  ASSERT_TRUE(tw->loadSceneNow(kKitchen));
  tw.frames(1);
  EXPECT_EQ(whereIs(tw, "Teddy").parents, "") << "on the floor, where the room starts it";
  EXPECT_EQ(whereIs(tw, "Ball").parents, "") << "on the floor, where the room starts it";
  EXPECT_EQ(whereIs(tw, "CupRed").parents, "CounterTop/Point1/");
  EXPECT_EQ(whereIs(tw, "ToyCar"), (Where{"ShelfTop/", {-0.5f, 0, 0}}));
  EXPECT_EQ(tw.logLines(),
            (std::vector<std::string>{"room memory: 2-Kitchen: the place of 'Teddy#0' "
                                      "(DiningTable#0/Point5#0) is gone; it stays at its start",
                                      "room memory: 2-Kitchen: the place of 'Ball#0' (CounterTop#0/Point1#0) "
                                      "is taken; it stays at its start"}));
}

// A saved room that does not read is set aside, the room starts fresh and other rooms keep theirs.
TEST_F(RoomMemoryTest, DamagedSavedRoomIsSetAsideAndTheRoomStartsFresh) {
  auto& settings = tw->settings();
  const std::string key = RoomMemory::keyOf(kKitchen);
  const SettingsStore::Blob bedroom{RoomMemory::kFormatVersion, "camera\t1 0 -10\n"};
  settings.setBlob(RoomMemory::keyOf("3-Bedroom"), bedroom);
  struct Case {
    const char* name;
    SettingsStore::Blob blob;
    const char* why;
  };
  const Case cases[] = {
      {"garbage", {RoomMemory::kFormatVersion, std::string("\x01\x02zz\n", 5)}, "line 1 is neither"},
      {"cut short",
       {RoomMemory::kFormatVersion, "thing\tTeddy#0\t\tTableTop#0/Point1#0\t0 0"},
       "a thing of 5 fields"},
      {"a number that is not one", {RoomMemory::kFormatVersion, "camera\t1 x -10\n"}, "does not read"},
      {"a later format", {RoomMemory::kFormatVersion + 1, ""}, "is not this build's"},
      {"one thing twice",
       {RoomMemory::kFormatVersion,
        "thing\tTeddy#0\t\t\t1 -3 0\t1 1 1\t0\tDefault\t1\tInteractableObject\t0\t-1\t0\n"
        "thing\tTeddy#0\t\t\t2 -3 0\t1 1 1\t0\tDefault\t1\tInteractableObject\t0\t-1\t0\n"},
       "twice"},
      {"two things on one point",
       {RoomMemory::kFormatVersion,
        "thing\tTeddy#0\t\tTableTop#0/Point1#0\t0 0 0\t1 1 1\t0\tDefault\t0\tInteractableObject\t0\t-1\t0\n"
        "thing\tBall#0\t\tTableTop#0/Point1#0\t0 0 0\t1 1 1\t0\tDefault\t0\tInteractableObject\t0\t-1\t0\n"},
       "two things on one point of TableTop"},
      {"a thing inside itself",
       {RoomMemory::kFormatVersion,
        "thing\tZoe#0\tZoe#0\t\t0 0 0\t1 1 1\t0\tDefault\t0\tInteractableObject\t0\t-1\t0\n"},
       "inside itself"},
  };
  const Where teddyStart = whereIs(tw, "Teddy");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& k : settings.blobKeys())
      if (k.starts_with(key)) settings.deleteBlob(k);
    ASSERT_TRUE(tw->loadSceneNow("1-Lobby"));
    settings.setBlob(key, c.blob);
    tw.clearLog();
    ASSERT_TRUE(tw->loadSceneNow(kKitchen));
    tw.frames(1);
    ASSERT_EQ(tw.logLines().size(), 1u);
    EXPECT_THAT(tw.logLines()[0],
                testing::StartsWith("error: room memory: the saved 2-Kitchen is damaged ("));
    EXPECT_THAT(tw.logLines()[0], testing::HasSubstr(c.why));
    EXPECT_THAT(tw.logLines()[0],
                testing::EndsWith("moved it to \"room 2-Kitchen.damaged\"; the room starts as it was built"));
    ASSERT_NE(settings.findBlob(key + ".damaged"), nullptr);
    EXPECT_EQ(*settings.findBlob(key + ".damaged"), c.blob) << "kept as it was found";
    EXPECT_EQ(whereIs(tw, "Teddy"), teddyStart);
    EXPECT_TRUE(character(tw, "Zoe").isInCharacterBar);
    EXPECT_EQ(*settings.findBlob(RoomMemory::keyOf("3-Bedroom")), bedroom);
  }
}

// The grown-up's tidy-up: behind the grown-up check, every room forgets how it was left and the room
// in play is built again as it starts.
TEST_F(RoomMemoryTest, TidyUpPutsEveryRoomBackBehindTheGrownUpCheck) {
  auto& settings = tw->settings();
  settings.setBlob(RoomMemory::keyOf("3-Bedroom"), {RoomMemory::kFormatVersion, "camera\t1 0 -10\n"});
  const Where teddyStart = whereIs(tw, "Teddy");
  putOn(tw, "Teddy", point(tw, "CounterTop", 4), {0, 0, 0});
  tw.seconds(1);
  auto* panel = named(tw, "SettingsPanel").getComponent<SettingScript>();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->tidyUpButton.get(), nullptr) << "a room's panel has the button";

  panel->SettingButtonPressed();  // the panel open, as the button is only reached there
  panel->TidyUpPressed();
  ASSERT_NE(ParentalGate::instance.get(), nullptr);
  ParentalGate::instance->Close();  // a child closing the check
  tw.seconds(3);
  EXPECT_EQ(tw->activeSceneName(), kKitchen);
  EXPECT_EQ(whereIs(tw, "Teddy").parents, "CounterTop/Point5/");
  EXPECT_NE(settings.findBlob(RoomMemory::keyOf("3-Bedroom")), nullptr);

  ASSERT_TRUE(panel->isOpen());
  panel->TidyUpPressed();
  const std::vector<int> digits = ParentalGate::instance->sequence();
  for (const int digit : digits) ParentalGate::instance->KeyPressed(digit);
  EXPECT_EQ(settings.findBlob(RoomMemory::keyOf("3-Bedroom")), nullptr);
  tw.seconds(3);
  EXPECT_EQ(tw->activeSceneName(), kKitchen);
  EXPECT_EQ(whereIs(tw, "Teddy"), teddyStart) << "the kitchen was built again";
  tw.seconds(1);
  ASSERT_TRUE(tw->loadSceneNow("1-Lobby"));
  ASSERT_TRUE(tw->loadSceneNow(kKitchen));
  tw.frames(1);
  EXPECT_EQ(whereIs(tw, "Teddy"), teddyStart);
}

// Every room after a child's random play, left and come back to: the same things, each somewhere a
// child can find it, and random play on the room that came back loses nothing either.
TEST(RoomMemoryPlay, EveryRoomComesBackFromRandomPlayWithNothingLost) {
  Random random(20261224);
  for (const rooms::RoomEntry& room : rooms::registered()) {
    SCOPED_TRACE(room.scene);
    TestWorld tw;
    ASSERT_TRUE(tw->loadSceneNow(room.scene));
    tw.frames(1);
    const auto counts = thingCounts(tw);
    keepInTheRoom(tw);
    randomTouches(tw, random, 400);
    tw.seconds(1.5);
    const std::string other = std::string(room.scene) == "1-Lobby" ? kKitchen : "1-Lobby";
    ASSERT_TRUE(tw->loadSceneNow(other));
    tw.frames(2);
    ASSERT_TRUE(tw->loadSceneNow(room.scene));
    tw.frames(1);
    EXPECT_EQ(thingCounts(tw), counts);
    const std::vector<StartPlace> starts = startPlaces(tw);
    for (const StartPlace& s : starts) EXPECT_TRUE(accountedFor(restingPlace(tw, s))) << s.name;
    keepInTheRoom(tw);
    randomTouches(tw, random, 200);
    tw.seconds(1.5);
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
    for (const StartPlace& s : starts) EXPECT_TRUE(accountedFor(restingPlace(tw, s))) << s.name;
    EXPECT_EQ(thingCounts(tw), counts);
    for (const std::string& line : tw.logLines()) EXPECT_FALSE(line.starts_with("error: ")) << line;
  }
}
