/*
 * Turns a room's plain data into live objects of the world. The constructor lays down what the
 * play components lean on: the backdrop, the floor, the main camera and the managers. Furniture,
 * areas and items then follow in that order, since each later kind finds the earlier ones by name
 * in built_, the shared list of names and objects. A name that is not found there costs a log line
 * and the link or item that needed it, and the build goes on. finish() comes last, because it
 * lists what exists in the world at that moment.
 */
#include "scenes/room_builder.h"

#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/sound_manager.h"
#include "platform/audio.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "scenes/room.h"
#include "shell/screen_fader.h"
#include "ui/shell_ui.h"
#include "world/interactable.h"
#include "world/item_mover.h"
#include "world/locker_object.h"
#include "world/main_script.h"
#include "world/placing_object_data.h"
#include "world/sort_order_manager.h"
#include "world/sort_order_script.h"
#include "world/tap_activity.h"

namespace rooms {

namespace {
// Goes by the tap activities' own table, so a kind added there is sorted correctly by finish()
// without a change here.
bool isTapActivity(platform::GameObject& o) {
  for (const TapActivityRow& row : tap_activities::startOrder())
    if (row.find(o)) return true;
  return false;
}

std::vector<platform::AudioClipRef> clips(platform::World& world, const std::vector<const char*>& names) {
  std::vector<platform::AudioClipRef> out;
  for (const char* name : names) out.push_back(world.audio().clip(name));
  return out;
}
}  // namespace

RoomBuilder::RoomBuilder(platform::World& world, const std::string& sceneName, const RoomDef& room)
    : world_(world), room_(sceneName) {
  // Built through sprite(), so the data may refer to "Background" by name like any furniture. It
  // has to exist before MainScript takes its transform below.
  platform::GameObject& background = sprite(
      {.name = "Background", .sprite = room.background.sprite, .size = room.background.size, .order = -50});

  platform::GameObject& floor = world.createObject("Floor");
  floor.tag = tags::Ground;
  floor.transform().setPosition(room.floorPosition);
  auto& floorCollider = floor.addComponent<platform::BoxCollider2D>();
  floorCollider.setSize(room.floorSize);
  floorCollider.setOffset(room.floorOffset);

  platform::GameObject& camera = world.createObject("Main Camera");
  camera.tag = tags::MainCamera;
  camera.transform().setPosition(room.cameraPosition);
  camera.addComponent<platform::Camera>().orthographicSize = room.orthographicSize;
  auto& mover = camera.addComponent<ItemMover>();
  // Without a limit of its own the room uses the floor's height: a floor at y -3 gives -3. A given
  // limit wins, even when it is 0.
  mover.BottomYLimit = room.BottomYLimit.value_or(room.floorPosition.y);
  mover.minScaling = room.minScaling;
  mover.maxScaling = room.maxScaling;
  camera_ = camera;

  platform::GameObject& managers = world.createObject("Managers");
  managers.addComponent<GameManager>();
  managers.addComponent<MainScript>().bgTransform = background.transform();
  managers.addComponent<SortOrderManager>();
  // Kept for later: finish() and suspension() use these references without checking them.
  suspension_ = managers.addComponent<EnableDisableItems>();
  managers_ = managers;

  world.createObject("ScreenFader").addComponent<ScreenFader>();
  shell_ui::addSoundManager(world);
}

platform::GameObject& RoomBuilder::sprite(const SpriteDef& def) {
  platform::GameObject& o = world_.createObject(def.name);
  o.transform().setPosition(def.position);
  auto& r = o.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = def.sprite, .size = def.size});
  r.sortingOrder = def.order;
  r.sortingLayerName = def.layer;
  built_.emplace_back(def.name, o);
  return o;
}

void RoomBuilder::sprites(const std::vector<SpriteDef>& defs) {
  for (const SpriteDef& def : defs) sprite(def);
}

void RoomBuilder::areas(const std::vector<AreaDef>& defs) {
  for (const AreaDef& def : defs) buildArea(def);
}

void RoomBuilder::items(const std::vector<ItemDef>& defs) {
  for (const ItemDef& def : defs) buildItem(def);
}

void RoomBuilder::buildArea(const AreaDef& def) {
  platform::GameObject& o = world_.createObject(def.name);
  o.tag = def.tag;
  o.transform().setPosition(def.position);
  o.addComponent<platform::BoxCollider2D>().setSize(def.size);
  auto& data = o.addComponent<PlacingObjectData>();
  data.isTouchedObjectReset = def.isTouchedObjectReset;
  data.sortObjectAccordingToPlace = def.sortObjectAccordingToPlace;
  data.arrayOfObjectPlacedSounds = clips(world_, def.sounds);
  // An empty name means no furniture and must not reach lookUp(), which would log it as unknown.
  // The pointer itself must not be null, as its first character is read.
  platform::GameObject* furniture = *def.furniture ? lookUp(def.furniture, "furniture", def.name) : nullptr;
  if (furniture && furniture->getComponent<platform::SpriteRenderer>()) {
    auto* reference = furniture->getComponent<platform::SpriteRenderer>();
    data.objectForReference_SP = reference;
    // Placed things share the furniture's layer and draw one step above it: furniture at order 3
    // gives 4.
    data.sortingLayerNameOfPlacingObject = reference->sortingLayerName;
    data.sortingOrderOfPlacingObject = reference->sortingOrder + 1;
  }
  // Must follow the furniture step, whose order it replaces; the layer taken from the furniture
  // stays.
  if (def.manualOrder) {
    data.isManualMode = true;
    data.sortingOrderOfPlacingObject = *def.manualOrder;
  }
  // The objects' names count from 1 while ItemDef::point counts from 0, so point 0 is the child
  // "Point1". The list keeps the order of the data, which buildItem() relies on when it indexes
  // it.
  for (std::size_t i = 0; i < def.points.size(); ++i) {
    platform::GameObject& point = world_.createObject("Point" + std::to_string(i + 1), &o.transform());
    point.transform().setLocalPosition({def.points[i], 0});
    data.arrayOfPoints.push_back(point.transform());
  }
  built_.emplace_back(def.name, o);
}

// Settles the starting place before it creates anything, so an item with an unknown area or a
// wrong point leaves no half-built object behind.
void RoomBuilder::buildItem(const ItemDef& def) {
  platform::Transform* parent = nullptr;
  PlacingObjectData* startArea = nullptr;
  if (def.in) {
    startArea = area(def.in, def.name);
    if (!startArea) return;
    // An area without points becomes the parent itself, and `point` is ignored. With 3 points, 0
    // to 2 are accepted, while -1 or 3 is logged and the item left out.
    if (startArea->arrayOfPoints.empty()) {
      parent = &startArea->transform();
    } else if (def.point < 0 || def.point >= static_cast<int>(startArea->arrayOfPoints.size())) {
      platform::log::error(room_ + ": " + def.name + " starts on point " + std::to_string(def.point) +
                           " of " + def.in + ", which has " +
                           std::to_string(startArea->arrayOfPoints.size()));
      return;
    } else {
      parent = startArea->arrayOfPoints[def.point].get();
    }
  }
  platform::GameObject& o = world_.createObject(def.name, parent);
  o.tag = def.tag;
  // On a point the item sits exactly there and `at` is ignored. Otherwise `at` counts from the
  // area, or from the world's origin when there is no parent.
  o.transform().setLocalPosition(parent && !startArea->arrayOfPoints.empty() ? platform::Vec3{0, 0, 0}
                                                                             : def.at);
  auto& r = o.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = def.sprite, .size = def.size});
  if (startArea) r.sortingOrder = startArea->getSortingOrderToPlace();
  o.addComponent<platform::BoxCollider2D>().setSize(def.size);
  o.addComponent<SortOrderScript>();
  auto& item = o.addComponent<Interactable>();
  // The data's isOnGround defaults to true, so having a start area has to overrule it.
  item.isOnGround = !def.in && def.isOnGround;
  item.tappingSound = world_.audio().clip(def.tappingSound);
  item.arrayOfObjectPlacedSounds = clips(world_, def.sounds);
  // An unknown area costs only its own entry, and the item is still built. The start area joins
  // this list only if the data names it in `areas` too.
  for (const char* name : def.areas)
    if (PlacingObjectData* accepted = area(name, def.name))
      item.arrayOfAreasToCollideWith.push_back(accepted->gameObject().getComponent<platform::Collider2D>());
  built_.emplace_back(def.name, o);
  items_.push_back(o);
}

// Call it once, after the last object is built: a second call would append the same entries again,
// and things built later would be missed.
void RoomBuilder::finish() {
  auto* sorter = managers_->getComponent<SortOrderManager>();
  sorter->arrayOfInteractableObjects.insert(sorter->arrayOfInteractableObjects.end(), items_.begin(),
                                            items_.end());

  EnableDisableItems& suspension = *suspension_;
  world_.forEachObject(
      [&](platform::GameObject& o) {
        const platform::Ref<platform::GameObject> ref(&o);
        // The first match decides, so an object lands in one list at most: a cupboard that is also
        // a tap activity counts as a cupboard.
        if (o.getComponent<LockerObject>()) {
          suspension.lockers.push_back(ref);
        } else if (isTapActivity(o)) {
          suspension.tapObject.push_back(ref);
        } else if (auto* item = o.getComponent<Interactable>()) {
          (item->isCharacter() ? suspension.characterObject : suspension.dragObject).push_back(ref);
        }
      },
      true);
}

EnableDisableItems& RoomBuilder::suspension() const {
  return *suspension_;
}

// Reaches what sprite(), buildArea() and buildItem() recorded; the floor, the camera, the managers
// and the areas' points are not in that list.
platform::GameObject* RoomBuilder::named(const std::string& name) const {
  return lookUp(name, "object", "the scene");
}

// Tells two slips apart in the log: a name that nothing has, reported by lookUp(), and a name that
// belongs to something other than an area.
PlacingObjectData* RoomBuilder::area(const std::string& name, const std::string& user) const {
  platform::GameObject* o = lookUp(name, "area", user);
  if (!o) return nullptr;
  auto* found = o->getComponent<PlacingObjectData>();
  if (!found)
    platform::log::error(room_ + ": " + user + " names '" + name + "' as an area, but it is not one");
  return found;
}

platform::GameObject* RoomBuilder::lookUp(const std::string& name, const std::string& what,
                                          const std::string& user) const {
  // Searches in build order, so when two objects share a name the one built first is found.
  for (const auto& [key, ref] : built_)
    if (key == name) return ref.get();
  platform::log::error(room_ + ": " + user + " names an unknown " + what + " '" + name + "'");
  return nullptr;
}

}  // namespace rooms
