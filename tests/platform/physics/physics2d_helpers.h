#pragma once
// A box collider on a fresh object, for the 2D physics and rigidbody tests.
#include <string>

#include "platform/physics/collider2d.h"
#include "platform/world.h"

inline platform::GameObject& boxAt(platform::World& w, const std::string& name, platform::Vec2 at,
                                   platform::Vec2 size = {1, 1}, platform::Transform* parent = nullptr) {
  platform::GameObject& o = w.createObject(name, parent);
  o.transform().setPosition({at, 0});
  o.addComponent<platform::BoxCollider2D>().setSize(size);
  return o;
}
