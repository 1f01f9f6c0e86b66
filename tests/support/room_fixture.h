#pragma once
// A room for play-world tests: a main camera (tag "MainCamera", z -10, orthographic size 5, so the
// 1280 x 720 screen shows y -5..5) carrying the ItemMover and the SortOrderManager, a MainScript
// over a 40 x 10 background sprite, and a SoundManager with its two sources. Builders make the usual
// pieces; touches are given at world points and each runs one frame.
#include <string>
#include <vector>

#include "core/sound_manager.h"
#include "platform/camera.h"
#include "platform/world.h"
#include "support/test_world.h"
#include "world/interactable.h"
#include "world/item_mover.h"
#include "world/main_script.h"
#include "world/placing_object_data.h"
#include "world/sort_order_manager.h"

namespace testing_support {

class RoomFixture {
 public:
  explicit RoomFixture(TestWorld& tw);

  TestWorld& tw;
  platform::World& world;
  platform::Camera& camera;
  ItemMover& mover;
  SortOrderManager& sorter;
  MainScript& mainScript;
  SoundManager& sounds;

  // Lifecycle hooks wait until the batch ends, so builders' fields can be set before Awake.
  platform::World::ActivationBatch batch() { return platform::World::ActivationBatch(world); }

  // A pickable object: a 1 x 1 sprite at the sorting order, a box collider and a SortOrderScript.
  platform::GameObject& pickable(const std::string& name, platform::Vec2 at, int order = 0,
                                 platform::Transform* parent = nullptr);
  // A pickable object with an Interactable, taking part in the ground depth sort.
  Interactable& item(const std::string& name, platform::Vec2 at, int order = 0,
                     platform::Transform* parent = nullptr);
  // A box collider tagged "Ground".
  platform::GameObject& ground(const std::string& name, platform::Vec2 center, platform::Vec2 size);
  // A placing area: a box collider with a PlacingObjectData and points at local offsets (children
  // named "P0", "P1", ...), in order.
  PlacingObjectData& area(const std::string& name, platform::Vec2 center, platform::Vec2 size,
                          const std::vector<platform::Vec2>& points = {});

  platform::Vec2 pixelOf(platform::Vec2 world) const;
  void touchDown(platform::Vec2 at);
  void moveTo(platform::Vec2 at);
  void release();
  // Down at `from`, one move to `to`, lift, and the 0.05 s before the drop (and a little more).
  void drag(platform::Vec2 from, platform::Vec2 to);
  void tap(platform::Vec2 at);
};

}  // namespace testing_support
