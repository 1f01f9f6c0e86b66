/*
 * Builds one door as a world object: the picture first, then the tap area and scene-change script
 * if the target scene is built, and last an optional sign, parented to the door so that it moves
 * with it.
 */
#include "scenes/door_builder.h"

#include "platform/audio.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_registry.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "shell/go_to_new_scene_script.h"
#include "world/sort_order_script.h"

namespace {
constexpr float kSignSize = 1.3f;
}

platform::GameObject& AddDoor(platform::World& world, const DoorDef& door) {
  platform::GameObject& o = world.createObject(door.name);
  o.transform().setPosition(door.position);
  auto& renderer =
      o.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = door.sprite, .size = door.size});
  renderer.sortingOrder = door.order;
  // A door to a room this build does not have stays shut: it is drawn, but a tap does nothing.
  if (SceneTable::IsBuilt(door.sceneNumber)) {
    o.addComponent<platform::BoxCollider2D>().setSize(door.size);
    o.addComponent<SortOrderScript>();
    auto& go = o.addComponent<GoToNewSceneScript>();
    go.sceneNumber = door.sceneNumber;
    go.sceneChangeSound = world.audio().clip(door.sound);
  }
  // The sign text must not be null, since its first character is read here; an empty one means no
  // sign.
  if (*door.sign) {
    platform::GameObject& sign = world.createObject(std::string(door.name) + "Sign", &o.transform());
    // With centred sprites the sign overlaps the door's top by 0.065: on a door 3 high its centre
    // is at 2.085 and its lower edge at 1.435.
    sign.transform().setLocalPosition({0, door.size.y * 0.5f + kSignSize * 0.45f, 0});
    auto& signRenderer = sign.addComponent<platform::SpriteRenderer>(
        platform::Sprite{.name = door.sign, .size = {kSignSize, kSignSize}});
    signRenderer.sortingOrder = door.order + 1;
  }
  return o;
}
