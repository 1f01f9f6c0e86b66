#pragma once
// Small scenes shared by the renderer, camera and render-tween tests.
#include <gtest/gtest.h>

#include <string>

#include "platform/camera.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

inline platform::SpriteRenderer& sprite(platform::World& w, const std::string& name, const std::string& layer,
                                        int order, platform::Vec3 pos = {0, 0, 0}) {
  platform::GameObject& o = w.createObject(name);
  o.transform().setPosition(pos);
  auto& r = o.addComponent<platform::SpriteRenderer>(platform::Sprite{"sample/ball", {1, 1}});
  r.sortingLayerName = layer;
  r.sortingOrder = order;
  return r;
}

inline platform::Camera& camera(platform::World& w, platform::Vec3 pos = {0, 0, -10}) {
  platform::GameObject& o = w.createObject("Main Camera");
  o.tag = "MainCamera";
  o.transform().setPosition(pos);
  return o.addComponent<platform::Camera>();
}

// Component by component, so a failure names the axis that was off.
inline void expectNear(platform::Vec3 a, platform::Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
