#include "activities/jar_lid_handler.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "platform/physics/collider2d.h"
#include "platform/transform.h"
#include "support/room_fixture.h"

using namespace platform;
using namespace testing_support;

namespace {
// A watcher named `name` whose first child is its slot, holding one object when `full`, and the
// placing object it switches: a collider with two things in it, one hidden.
struct Watcher {
  Watcher(RoomFixture& room, const std::string& name, Vec2 at, bool full) {
    GameObject& o = room.world.createObject(name);
    o.transform().setPosition({at, 0});
    slot = &room.world.createObject("Slot", &o.transform());
    if (full) room.world.createObject("Held", &slot->transform());
    placing = &room.world.createObject(name + "Area");
    placing->transform().setPosition({at.x, at.y - 2, 0});
    placing->addComponent<BoxCollider2D>();
    shown = &room.item(name + "Thing", {at.x, at.y - 2}, 0, &placing->transform());
    hidden = &room.item(name + "Hidden", {at.x, at.y - 2}, 0, &placing->transform());
    hidden->gameObject().setActive(false);
    handler = &o.addComponent<JarLidHandler>();
    handler->itemPlacingObject = *placing;
  }
  bool colliderOn() const { return placing->getComponent<Collider2D>()->enabled(); }

  GameObject* slot = nullptr;
  GameObject* placing = nullptr;
  Interactable* shown = nullptr;
  Interactable* hidden = nullptr;
  JarLidHandler* handler = nullptr;
};
}  // namespace

// Before the first frame the room's scene-name key decides: 0 locks, 1 takes the state stored
// under the watcher's name, anything else leaves the placing object as the scene made it (here its
// collider off and its things free, which neither locking nor unlocking gives).
TEST(JarLidHandler, StartsLockedOrFromItsStoredStateWhenTheRoomAsksForIt) {
  struct Case {
    std::optional<int> scene, stored;
    std::optional<bool> unlocked;  // empty: untouched
  };
  for (const Case& c : {Case{{}, 1, false}, Case{0, 1, false}, Case{1, 1, true}, Case{1, 0, false},
                        Case{1, {}, false}, Case{1, 7, {}}, Case{2, 1, {}}}) {
    SCOPED_TRACE(testing::Message() << "scene " << c.scene.value_or(-1) << ", stored "
                                    << c.stored.value_or(-1));
    TestWorld tw;
    RoomFixture room(tw);
    if (c.scene) tw->settings().setInt(tw->activeSceneName(), *c.scene);
    if (c.stored) tw->settings().setInt("JarWatcher", *c.stored);
    std::optional<Watcher> w;
    {
      auto batch = room.batch();
      w.emplace(room, "JarWatcher", Vec2{0, 2}, false);
      w->placing->getComponent<Collider2D>()->setEnabled(false);
    }
    GameManager::gamePaused = true;  // the watch itself rests: only the start is seen
    tw.frames(1);
    const bool collider = w->colliderOn();
    const bool free = w->shown->isAllowToDrag;
    if (!c.unlocked) {
      EXPECT_FALSE(collider);
      EXPECT_TRUE(free);
    } else {
      EXPECT_EQ(collider, *c.unlocked);
      EXPECT_EQ(free, *c.unlocked);
    }
    EXPECT_TRUE(w->hidden->isAllowToDrag) << "inactive things are left alone";
  }
}

// Every frame each watcher switches its own placing object by its own slot and stores the state
// under its own name; it rests while the game is paused and while a pop-up holds the room.
TEST(JarLidHandler, EachWatcherFollowsItsSlotEveryFrameUnderItsOwnName) {
  TestWorld tw;
  RoomFixture room(tw);
  std::optional<Watcher> empty, full;
  EnableDisableItems* freeze = nullptr;
  {
    auto batch = room.batch();
    empty.emplace(room, "EmptyWatcher", Vec2{-4, 2}, false);
    full.emplace(room, "FullWatcher", Vec2{4, 2}, true);
    freeze = &tw->createObject("Freeze").addComponent<EnableDisableItems>();
  }
  tw.frames(1);
  EXPECT_EQ(tw->settings().getInt("EmptyWatcher"), 1);
  EXPECT_EQ(tw->settings().getInt("FullWatcher"), 0);
  EXPECT_TRUE(empty->colliderOn());
  EXPECT_TRUE(empty->shown->isAllowToDrag);
  EXPECT_FALSE(full->colliderOn());
  EXPECT_FALSE(full->shown->isAllowToDrag);

  // Its object taken out, the full one's slot is free next frame.
  tw->destroy(full->slot->transform().child(0)->gameObject());
  tw.frames(2);
  EXPECT_EQ(tw->settings().getInt("FullWatcher"), 1);
  EXPECT_TRUE(full->colliderOn());
  EXPECT_TRUE(full->shown->isAllowToDrag);

  struct Rest {
    const char* why;
    void (*hold)(EnableDisableItems&, bool);
  };
  for (const Rest& r : {Rest{"paused", [](EnableDisableItems&, bool on) { GameManager::gamePaused = on; }},
                        Rest{"frozen", [](EnableDisableItems&f, bool on) {
                               on ? f.DisableInteractiveItems() : f.EnableInteractiveItems();
                             }}}) {
    SCOPED_TRACE(r.why);
    r.hold(*freeze, true);
    tw.world().createObject("Held", &empty->slot->transform());
    empty->shown->isAllowToDrag = false;
    tw.frames(2);
    EXPECT_EQ(tw->settings().getInt("EmptyWatcher"), 1);
    EXPECT_TRUE(empty->colliderOn());
    EXPECT_FALSE(empty->shown->isAllowToDrag);
    r.hold(*freeze, false);
    tw.frames(1);
    EXPECT_EQ(tw->settings().getInt("EmptyWatcher"), 0);
    EXPECT_FALSE(empty->colliderOn());
    tw->destroy(empty->slot->transform().child(0)->gameObject());
    tw.frames(2);
    EXPECT_EQ(tw->settings().getInt("EmptyWatcher"), 1);
  }
}
