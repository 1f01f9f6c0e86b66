#pragma once
// A small lawn for the garden, aquarium and pet tests, on the room fixture: a floor whose top is at
// y -1.2 (the lawn's grass line, so the lawn's fixed return places lie on it), carried things
// built as the lawn builds them (a kinematic body so that they meet static receivers), the room's
// EnableDisableItems to freeze it, and carrying with a finger.
#include <string>

#include "core/enable_disable_items.h"
#include "platform/particle_system.h"
#include "platform/physics/rigidbody2d.h"
#include "support/room_fixture.h"

namespace testing_support {

struct Garden {
  Garden() {
    auto batch = room.batch();
    room.ground("Floor", {0, -3}, {40, 3.6f});
    suspension = &tw->createObject("Managers").addComponent<EnableDisableItems>();
  }

  // A thing to carry, 1 x 1, with a kinematic body.
  Interactable& thing(const std::string& name, platform::Vec2 at, const std::string& tag = "Untagged") {
    Interactable& item = room.item(name, at);
    item.gameObject().tag = tag;
    item.gameObject().addComponent<platform::Rigidbody2D>().setBodyType(platform::RigidbodyType2D::Kinematic);
    return item;
  }
  platform::GameObject& child(platform::GameObject& parent, const std::string& name,
                              platform::Vec3 at = {0, 0, 0}) {
    platform::GameObject& o = tw->createObject(name, &parent.transform());
    o.transform().setLocalPosition(at);
    return o;
  }
  platform::ParticleSystem& particles(platform::GameObject& parent, const std::string& name) {
    auto& p = child(parent, name).addComponent<platform::ParticleSystem>();
    p.playOnAwake = false;
    return p;
  }
  // Picks the thing up where it is and carries it to `to` (it stays in the finger).
  void carry(const Interactable& what, platform::Vec2 to) {
    tw.frames(1);
    const platform::Vec3 from = what.transform().position();
    room.touchDown({from.x, from.y});
    room.moveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
    room.moveTo(to);
    tw.frames(2);  // the physics step that sees it there
  }
  // Carries it to `to` and lets go.
  void bring(const Interactable& what, platform::Vec2 to) {
    carry(what, to);
    room.release();
  }
  bool inTheFinger(const Interactable& what) const {
    return ItemMover::selectedItem.get() == &what.gameObject();
  }
  int logged(const std::string& line) const {
    int n = 0;
    for (const std::string& l : tw.logLines()) n += l == line;
    return n;
  }

  TestWorld tw;
  RoomFixture room{tw};
  EnableDisableItems* suspension = nullptr;
};

}  // namespace testing_support
