#pragma once
// A small outdoor scene for the scenery tests: a main camera (which carries the streams), a room
// freeze (EnableDisableItems, nothing listed) that a test can hold like an open pop-up, and the
// end of the path: a trigger on a kinematic body (so that it meets the bodiless clouds) with a
// DestroyCloudsScript at x = 10.
#include <string>

#include "activities/destroy_clouds_script.h"
#include "core/enable_disable_items.h"
#include "core/names.h"
#include "platform/camera.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "support/test_world.h"

namespace testing_support {

struct OutdoorFixture {
  OutdoorFixture() {
    auto batch = platform::World::ActivationBatch(tw.world());
    platform::GameObject& cam = tw->createObject("Main Camera");
    cam.tag = tags::MainCamera;
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<platform::Camera>();
    camera = &cam;
    auto& freeze = tw->createObject("Managers").addComponent<EnableDisableItems>();
    freeze.hasCameraController = false;
    room = &freeze;
    end = &tw->createObject("End");
    end->transform().setPosition({10, 0, 0});
    auto& trigger = end->addComponent<platform::BoxCollider2D>();
    trigger.setSize({1, 20});
    trigger.setTrigger(true);
    end->addComponent<platform::Rigidbody2D>().setBodyType(platform::RigidbodyType2D::Kinematic);
    end->addComponent<DestroyCloudsScript>();
  }

  // A template tagged `tag` with a sprite and a 1 x 1 collider, its copies starting at x.
  platform::GameObject& thing(const std::string& name, const char* tag, float x) {
    platform::GameObject& t = tw->createTemplate(name);
    t.tag = tag;
    t.transform().setPosition({x, 0, 0});
    t.addComponent<platform::SpriteRenderer>(platform::Sprite{"outdoor/cloud_round", {1, 1}});
    t.addComponent<platform::BoxCollider2D>().setSize({1, 1});
    return t;
  }

  int live(const char* tag) {
    int n = 0;
    tw->forEachObject([&](platform::GameObject& o) { n += o.tag == tag && !o.isDestroyed(); });
    return n;
  }

  TestWorld tw;
  platform::GameObject* camera = nullptr;
  platform::GameObject* end = nullptr;
  EnableDisableItems* room = nullptr;
};

}  // namespace testing_support
