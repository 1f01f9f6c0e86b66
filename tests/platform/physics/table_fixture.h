#pragma once
// A small billiards table for the 3D tests and the benchmark (header only: bench/ links no test code): cloth
// and four cushions (boxes), a rack of 15 balls and a cue ball (spheres), each with a look for top-down
// screenshots.
#include <string>
#include <vector>

#include "platform/physics/collider3d.h"
#include "platform/physics/rigidbody3d.h"
#include "platform/shape_renderer3d.h"
#include "platform/world.h"

namespace testing_support {

struct Table {
  platform::GameObject* cloth = nullptr;
  platform::GameObject* cue = nullptr;
  std::vector<platform::GameObject*> balls;  // the cue ball first, then the rack row by row
};

// The cloth's top is y = 0; the table runs x -4..4, z -2..2. Balls of radius 0.1 rest on the cloth.
namespace table_detail {

inline platform::GameObject& box(platform::World& w, const char* name, platform::Vec3 at, platform::Vec3 size,
                                 platform::Color look, platform::PhysicsMaterial3D material) {
  using namespace platform;
  GameObject& o = w.createObject(name);
  o.transform().setPosition(at);
  auto& c = o.addComponent<BoxCollider3D>();
  c.setSize(size);
  c.setMaterial(material);
  auto& r = o.addComponent<ShapeRenderer3D>();
  r.solid = Solid3D::Box;
  r.size = size;
  r.color = look;
  return o;
}

}  // namespace table_detail

inline Table buildTable(platform::World& w) {
  using namespace platform;
  using table_detail::box;
  constexpr float kRadius = 0.1f;
  const PhysicsMaterial3D cloth{.friction = 0.5f, .restitution = 0.1f, .rollingFriction = 0.01f};
  const PhysicsMaterial3D cushion{.friction = 0.2f, .restitution = 0.8f};
  const PhysicsMaterial3D ivory{.friction = 0.3f, .restitution = 0.9f, .rollingFriction = 0.01f};
  const Color wood{0.55f, 0.33f, 0.16f, 1};
  Table t;
  t.cloth = &box(w, "cloth", {0, -0.1f, 0}, {8, 0.2f, 4}, {0.12f, 0.55f, 0.3f, 1}, cloth);
  box(w, "cushion north", {0, 0.1f, 2.15f}, {8.6f, 0.2f, 0.3f}, wood, cushion);
  box(w, "cushion south", {0, 0.1f, -2.15f}, {8.6f, 0.2f, 0.3f}, wood, cushion);
  box(w, "cushion east", {4.15f, 0.1f, 0}, {0.3f, 0.2f, 4}, wood, cushion);
  box(w, "cushion west", {-4.15f, 0.1f, 0}, {0.3f, 0.2f, 4}, wood, cushion);

  const Color colours[8] = {{0.98f, 0.8f, 0.1f, 1},  {0.15f, 0.3f, 0.85f, 1}, {0.9f, 0.15f, 0.12f, 1},
                            {0.45f, 0.2f, 0.6f, 1},  {1, 0.5f, 0.1f, 1},      {0.1f, 0.6f, 0.3f, 1},
                            {0.55f, 0.15f, 0.1f, 1}, {0.08f, 0.08f, 0.08f, 1}};
  auto ball = [&](const std::string& name, Vec3 at, Color look) {
    GameObject& o = w.createObject(name);
    o.tag = "ball";
    o.transform().setPosition(at);
    auto& c = o.addComponent<SphereCollider3D>();
    c.setRadius(kRadius);
    c.setMaterial(ivory);
    auto& rb = o.addComponent<Rigidbody3D>();
    rb.setMass(0.17f);
    rb.setDrag(0.2f);
    rb.setAngularDrag(0.2f);
    auto& r = o.addComponent<ShapeRenderer3D>();
    r.radius = kRadius;
    r.color = look;
    t.balls.push_back(&o);
    return &o;
  };
  t.cue = ball("ball", {-2.5f, kRadius, 0}, {0.97f, 0.96f, 0.9f, 1});
  int n = 0;
  for (int row = 0; row < 5; ++row)
    for (int i = 0; i <= row; ++i, ++n) {
      const float x = 1.5f + float(row) * kRadius * 1.74f;
      const float z = (float(i) - float(row) * 0.5f) * kRadius * 2.01f;
      ball("ball " + std::to_string(n + 1), {x, kRadius, z}, colours[n % 8]);
    }
  return t;
}

}  // namespace testing_support
