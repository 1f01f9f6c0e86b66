// Locks of a room: each kind of guarded item freed by an unlock now and by the start-up pass of a
// later visit, the key in the store, the sound, the burst and the padlock; the locked character.
#include "ads/item_unlocking_script.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/character_fixture.h"
#include "world/locker_object.h"

using testing_support::CharacterFixture;
using testing_support::TestWorld;

namespace {

// The tests compare colours for exact equality against these two: grey while locked, white once
// freed.
constexpr platform::Color kWhite{1, 1, 1, 1};
constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// One row of the table. build must leave the item in its locked state, except for the character,
// which the script locks itself; free then reads the same item back and tells whether it can be
// used.
struct Kind {
  const char* name;
  // Builds the item as a scene sets it up locked.
  std::function<platform::GameObject&(CharacterFixture&)> build;
  std::function<bool(platform::GameObject&)> free;
};

bool colliderOn(platform::GameObject& o) {
  return o.getComponent<platform::Collider2D>()->enabled();
}

const std::vector<Kind> kKinds{
    {"2D collider",
     [](CharacterFixture& f) -> platform::GameObject& {
       auto& o = f.room.pickable("Box", {3, 0});
       o.getComponent<platform::Collider2D>()->setEnabled(false);
       return o;
     },
     colliderOn},
    {"draggable",
     [](CharacterFixture& f) -> platform::GameObject& {
       Interactable& i = f.room.item("Ball", {3, 0});
       i.isAllowToDrag = false;
       return i.gameObject();
     },
     [](platform::GameObject& o) { return o.getComponent<Interactable>()->isAllowToDrag; }},
    // Both at once: the collider and the Interactable are freed together, now as on a later visit.
    {"collider and draggable",
     [](CharacterFixture& f) -> platform::GameObject& {
       Interactable& i = f.room.item("Teddy", {3, 0});
       i.isAllowToDrag = false;
       i.gameObject().getComponent<platform::Collider2D>()->setEnabled(false);
       return i.gameObject();
     },
     [](platform::GameObject& o) { return colliderOn(o) && o.getComponent<Interactable>()->isAllowToDrag; }},
    {"placing area",
     [](CharacterFixture& f) -> platform::GameObject& {
       // The area is handed to the script, not the cup on it, so the unlock has to reach down to
       // the held item.
       PlacingObjectData& area = f.room.area("Shelf", {3, 2}, {2, 1}, {{0, 0}});
       Interactable& held = f.room.item("Cup", {3, 2}, 0, area.arrayOfPoints[0].get());
       held.isAllowToDrag = false;
       return area.gameObject();
     },
     [](platform::GameObject& o) {
       // From the area to its first point, and from there to the cup placed on it.
       return o.transform().child(0)->child(0)->gameObject().getComponent<Interactable>()->isAllowToDrag;
     }},
    {"UI button",
     [](CharacterFixture& f) -> platform::GameObject& {
       platform::GameObject& o = f.tw->createObject("Lamp");
       o.addComponent<platform::Image>().color = kGrey;
       o.addComponent<platform::Button>().interactable = false;
       return o;
     },
     [](platform::GameObject& o) {
       return o.getComponent<platform::Button>()->interactable &&
              o.getComponent<platform::Image>()->color == kWhite;
     }},
    {"cupboard",
     [](CharacterFixture& f) -> platform::GameObject& {
       platform::GameObject& o = f.room.pickable("Cupboard", {3, 0});
       o.addComponent<LockerObject>().setEnabled(false);
       return o;
     },
     [](platform::GameObject& o) { return o.getComponent<LockerObject>()->enabled(); }},
    {"egg machine",
     [](CharacterFixture& f) -> platform::GameObject& {
       platform::GameObject& o = f.tw->createObject("EggMachine");
       // Order matters: Body is made before Tray and so is child 0, which free relies on. The
       // handle lies two levels down and the tray one, and both colliders must come on.
       platform::GameObject& body = f.tw->createObject("Body", &o.transform());
       f.room.pickable("Handle", {3, 0}, 0, &body.transform())
           .getComponent<platform::Collider2D>()
           ->setEnabled(false);
       f.room.pickable("Tray", {3, -1}, 0, &o.transform())
           .getComponent<platform::Collider2D>()
           ->setEnabled(false);
       return o;
     },
     [](platform::GameObject& o) {
       return colliderOn(o.transform().child(0)->child(0)->gameObject()) &&
              colliderOn(o.transform().child(1)->gameObject());
     }},
    {"character",
     [](CharacterFixture& f) -> platform::GameObject& {
       // Nothing is locked here. The script's start-up pass does it, which is why the test runs a
       // frame before it expects the item not to be free.
       return f.inRoom("Mia", {2, -4}).gameObject();
     },
     [](platform::GameObject& o) {
       bool white = true;
       for (auto* s : o.getComponentsInChildren<platform::SpriteRenderer>()) white &= s->color == kWhite;
       auto* animator = o.getComponent<platform::Animator>();
       return o.getComponent<CharacterManager>()->isAllowToDrag && white &&
              (!animator || animator->enabled());
     }},
};

// A complete scene with one padlock and one item. tw comes before f because members are built in
// that order and f takes tw.
struct Room {
  TestWorld tw;
  CharacterFixture f{tw};
  platform::GameObject* lock = nullptr;
  platform::GameObject* item = nullptr;
  ItemUnlockingScript* script = nullptr;

  explicit Room(const Kind& kind, int stored = -1) {
    // Written before any object of the scene is built, since the start-up pass depends on it; -1
    // leaves the key absent.
    if (stored >= 0) tw->settings().setInt("TestLock", stored);
    auto batch = f.room.batch();
    item = &kind.build(f);
    // The name doubles as the key in the store: the unlock writes 1 under TestLock.
    lock = &tw->createObject("TestLock");
    script = &tw->createObject("Unlocking").addComponent<ItemUnlockingScript>();
    // The two lists go together by index, so entry 0 is the pair that the unlock is asked for.
    script->lockButton = {*lock};
    script->toUnlockItem = {*item};
    script->unlockSound = tw->audio().clip("cheer");
    auto& burst = tw->createObject("Burst").addComponent<platform::ParticleSystem>();
    // Must not start by itself, or isPlaying would prove nothing about the unlock.
    burst.playOnAwake = false;
    burst.loop = false;
    burst.duration = 0.2f;
    script->unlockPS = burst;
  }
};

TEST(ItemUnlocking, EveryKindOfItemIsFreedByAnUnlockAndOnTheNextVisit) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    {
      Room r(kind);
      r.tw.frames(1);
      EXPECT_FALSE(kind.free(*r.item)) << "locked as the scene built it";
      EXPECT_TRUE(r.lock->activeSelf());
      r.tw->time().timeScale = 0;  // a pause does not outlast an unlock
      // Drops earlier sounds, so a cheer found below was started by the unlock.
      r.tw->audio().recording()->clear();
      r.script->UnlockItemViaRewardedVideo(0);
      // No frame runs between the call and these checks, so the unlock has to take effect at once.
      EXPECT_TRUE(kind.free(*r.item));
      EXPECT_EQ(r.tw->settings().getInt("TestLock"), 1);
      EXPECT_EQ(r.tw->time().timeScale, 1);
      EXPECT_TRUE(r.script->unlockPS->isPlaying());
      bool cheered = false;
      for (const auto& s : r.tw->audio().recording()->starts()) cheered |= s.clip == "cheer";
      EXPECT_TRUE(cheered);
      // The padlock stays until the scene takes it away.
      EXPECT_TRUE(r.lock->activeSelf());
      r.script->DisableButton();
      EXPECT_FALSE(r.lock->activeSelf());
    }
    {
      // A new world with the key already stored: here the start-up pass alone frees the item and
      // hides the padlock, with no call to DisableButton.
      Room next(kind, 1);
      next.tw.frames(1);
      EXPECT_TRUE(kind.free(*next.item)) << "a later visit starts unlocked";
      EXPECT_FALSE(next.lock->activeSelf());
    }
  }
}

TEST(ItemUnlocking, ALockedCharacterIsGreyStillAndNotDraggableButItsRewardedPartsKeepTheirColour) {
  struct Case {
    int stored;  // -1: absent
    bool locked;
  };
  // An absent key and 0 both mean locked; 2 is unlocked, so the value need not be exactly 1.
  for (const Case c : {Case{-1, true}, Case{0, true}, Case{2, false}}) {
    SCOPED_TRACE(c.stored);
    TestWorld tw;
    CharacterFixture f{tw};
    if (c.stored >= 0) tw->settings().setInt("MiaLock", c.stored);
    CharacterManager* mia = nullptr;
    platform::SpriteRenderer* badge = nullptr;
    {
      auto batch = f.room.batch();
      mia = &f.inRoom("Mia", {2, -4});
      // Gives the character something to hold still: when locked, the animator must be off.
      mia->gameObject().addComponent<platform::Animator>();
      platform::GameObject& lock = tw->createObject("MiaLock", &mia->transform());
      lock.tag = "RewardedButton";
      badge = &lock.addComponent<platform::SpriteRenderer>();
      // Neither white nor grey, so a tint in either direction would show on the badge, which lies
      // below the character like the sprites that are tinted.
      badge->color = {1, 0.8f, 0, 1};
      auto& script = tw->createObject("Unlocking").addComponent<ItemUnlockingScript>();
      script.lockButton = {lock};
      script.toUnlockItem = {mia->gameObject()};
    }
    tw.frames(1);
    EXPECT_EQ(mia->isAllowToDrag, !c.locked);
    EXPECT_EQ(mia->gameObject().getComponent<platform::Animator>()->enabled(), !c.locked);
    for (auto* s : mia->gameObject().getComponentsInChildren<platform::SpriteRenderer>())
      if (s != badge) {
        // Works in both directions: when locked each of these sprites must be grey, when unlocked
        // none may be.
        EXPECT_EQ(s->color == kGrey, c.locked) << s->gameObject().name;
      }
    EXPECT_EQ(badge->color, (platform::Color{1, 0.8f, 0, 1}));
  }
}

}  // namespace
