#pragma once
// A coin jar with its lid and two vending machines, for the tests of the jar's components:
//
//   the lid "Lid" on the point of "LidPlace" at (0, 2), over the mouth "Mouth" at (0, 1) (closed),
//   whose child "Slots" holds three slots at (-1.5, -1), (0, -1), (1.5, -1), a coin in those asked
//   for; two machines at x 6 and 10, each with its goods (colliders off), a coin slot named
//   "CoinSlot" (both the same name) at (x + 0.4, 0.2), and the coin entry; the hint "Hint".
//
// Carried things keep their size (no height scaling), so a coin's 1 x 1 box is where it is drawn.
#include <string>
#include <vector>

#include "activities/jar_handler.h"
#include "activities/jar_lid_script.h"
#include "activities/lid_handler.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/transform.h"
#include "support/room_fixture.h"
#include "world/furniture_sounds.h"

namespace testing_support {

struct CoinJar {
  explicit CoinJar(const std::vector<bool>& filled = {true, true, true}) {
    auto batch = room.batch();
    room.mover.minScaling = 1;
    room.sounds.buttonClick = silentClip(tw.world(), "click");
    room.ground("Floor", {0, -4}, {40, 2});
    back = &room.pickable("Back", {0, -3}, 7);
    hint = &tw->createObject("Hint");
    mouth = &tw->createObject("Mouth");
    mouth->transform().setPosition({0, 1, 0});
    mouth->addComponent<platform::BoxCollider2D>().setSize({1.2f, 0.3f});
    mouth->getComponent<platform::Collider2D>()->setEnabled(false);
    slots = &tw->createObject("Slots", &mouth->transform());
    for (int i = 0; i < static_cast<int>(filled.size()); ++i) {
      auto& slot = tw->createObject("Slot" + std::to_string(i + 1), &slots->transform());
      slot.transform().setPosition({-1.5f + 1.5f * i, -1, 0});
      if (!filled[i]) continue;
      coins.push_back(&coin("Coin" + std::to_string(i + 1), {0, 0}, &slot.transform()));
      coins.back()->transform().setLocalPosition({0, 0, 0});
    }
    lidPlace = &room.area("LidPlace", {0, 2}, {2, 1}, {{0, 0}});
    lid = &room.item("Lid", {0, 2}, 9, lidPlace->arrayOfPoints[0].get());
    lid->isAllowToDrag = false;
    lidHandler = &lid->gameObject().addComponent<LidHandler>();
    lidHandler->coinObject = *slots;
    lidHandler->colliderArea = *mouth;
    lidHandler->lidSound = silentClip(tw.world(), "lid_off");
    putBack = &lidPlace->gameObject().addComponent<JarLidScript>();
    putBack->coinBox = *slots;
    putBack->coinCollider = *mouth;
    putBack->lidOnSound = silentClip(tw.world(), "lid_on");
    for (float x : {6.0f, 10.0f}) machines.push_back(&machine(x));
  }

  // A coin wired to this jar, at world point `at`.
  Interactable& coin(const std::string& name, platform::Vec2 at, platform::Transform* parent = nullptr) {
    Interactable& c = room.item(name, at, 8, parent);
    c.gameObject().addComponent<platform::Rigidbody2D>().setBodyType(platform::RigidbodyType2D::Kinematic);
    auto& h = c.gameObject().addComponent<JarHandler>();
    h.coinBoxCollider = *mouth;
    h.vendingMachineCollider = machineSlots;
    h.objectIndicator = *hint;
    h.coinObject = *slots;
    h.backObject = *back;
    h.coinSound = silentClip(tw.world(), "coin_slot");
    wired.push_back(&h);
    return c;
  }

  // Children: 0 the goods (two, colliders off), 1 the coin slot, 2 the coin entry.
  platform::GameObject& machine(float x) {
    auto& m = tw->createObject("Machine");
    m.transform().setPosition({x, 0, 0});
    auto& goods = tw->createObject("Goods", &m.transform());
    for (float y : {1.0f, -1.0f}) {
      auto& g = room.item("Good", {x - 0.6f, y}, 3, &goods.transform());
      g.gameObject().getComponent<platform::Collider2D>()->setEnabled(false);
    }
    auto& slot = tw->createObject("CoinSlot", &m.transform());
    slot.transform().setLocalPosition({0.4f, 0.2f, 0});
    slot.addComponent<platform::BoxCollider2D>().setSize({0.4f, 0.5f});
    tw->createObject("CoinEntry", &m.transform()).transform().setLocalPosition({0.4f, 0.2f, 0});
    machineSlots.emplace_back(slot);
    for (JarHandler* h : wired) h->vendingMachineCollider = machineSlots;
    return m;
  }

  static bool colliderOn(const platform::GameObject& o) {
    return o.getComponent<platform::Collider2D>()->enabled();
  }
  std::vector<bool> goodsOn(int machine) const {
    std::vector<bool> out;
    platform::Transform* goods = machines[machine]->transform().child(0);
    for (int i = 0; i < goods->childCount(); ++i) out.push_back(colliderOn(goods->child(i)->gameObject()));
    return out;
  }
  // Finger down on a thing and over to `to`; the physics step there sees it.
  void carry(const Interactable& thing, platform::Vec2 to) {
    room.touchDown(platform::Vec2(thing.transform().position()));
    room.moveTo(to);
    tw.frames(2);
  }

  TestWorld tw;
  RoomFixture room{tw};
  platform::GameObject* mouth = nullptr;
  platform::GameObject* slots = nullptr;
  platform::GameObject* back = nullptr;
  platform::GameObject* hint = nullptr;
  PlacingObjectData* lidPlace = nullptr;
  Interactable* lid = nullptr;
  LidHandler* lidHandler = nullptr;
  JarLidScript* putBack = nullptr;
  std::vector<Interactable*> coins;
  std::vector<platform::GameObject*> machines;
  std::vector<platform::Ref<platform::GameObject>> machineSlots;
  std::vector<JarHandler*> wired;
};

}  // namespace testing_support
