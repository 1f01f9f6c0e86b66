#pragma once
// Room scenes are written as plain data (scenes/room.h): the scenery, the placing areas and the
// things a child can carry, one aggregate each with designated initialisers. RoomBuilder turns that data into
// the scene's objects with the play-world components every room needs (MainScript, ItemMover on the main
// camera, SortOrderManager, SoundManager, GameManager).
//
// Names in the data refer to earlier entries (an area names the furniture it sits on, an item the
// areas it may go to); a name that is not there is logged with the room's name and left out, so a
// slip in the data shows up as one clear line, never as a crash.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/names.h"
#include "platform/math.h"
#include "platform/object.h"

namespace platform {
class GameObject;
class Transform;
class World;
}  // namespace platform

class EnableDisableItems;
class PlacingObjectData;

namespace rooms {

// A drawn piece of the room (background, furniture, decoration); no collider.
struct SpriteDef {
  const char* name = "";
  const char* sprite = "";  // below assets/sprites, without ".svg"
  platform::Vec3 position{0, 0, 0};
  platform::Vec2 size{1, 1};
  int order = 0;
  const char* layer = sorting_layers::Default;
};

// A placing area: a trigger over a surface. Things put on it fly to the nearest free point; an
// area without points keeps them where they were dropped (or, when dropped above it, lowers them
// to the area's y).
struct AreaDef {
  const char* name = "";
  const char* furniture = "";  // the SpriteDef it belongs to ("" for none): placed things draw above it
  platform::Vec3 position{0, 0, 0};
  platform::Vec2 size{1, 1};             // the trigger
  std::vector<platform::Vec2> points{};  // placing points, relative to the area
  std::vector<const char*> sounds{};     // placing sounds (one is picked at random)
  const char* tag = tags::Untagged;
  bool sortObjectAccordingToPlace = false;
  bool isTouchedObjectReset = false;
  // Set: placed things draw at this order instead of just above the furniture (behind its front).
  std::optional<int> manualOrder{};
};

// Something a child can carry. It starts on point `point` of area `in`, inside the area `in` at
// `at` (relative to the area) when that area has no points, or, without `in`, at world position
// `at`, standing on the ground unless `isOnGround` is false (a thing a dispenser hands out).
struct ItemDef {
  const char* name = "";
  const char* sprite = "";
  platform::Vec2 size{1, 1};
  std::vector<const char*> areas{};  // where it may be put
  const char* in = nullptr;
  int point = 0;
  platform::Vec3 at{0, 0, 0};
  const char* tag = tags::Untagged;
  std::vector<const char*> sounds{"place"};  // its own placing sounds, for areas that have none
  const char* tappingSound = "pick";
  bool isOnGround = true;
};

struct RoomDef;

class RoomBuilder {
 public:
  // The scenery, the floor, the main camera and the scene-wide components of the room.
  RoomBuilder(platform::World& world, const std::string& sceneName, const RoomDef& room);

  platform::World& world() const { return world_; }
  platform::GameObject& camera() const { return *camera_.get(); }

  platform::GameObject& sprite(const SpriteDef& def);
  void sprites(const std::vector<SpriteDef>& defs);
  void areas(const std::vector<AreaDef>& defs);
  void items(const std::vector<ItemDef>& defs);

  // Adds every item built so far to the scene's SortOrderManager's list, and every play-world thing of
  // the scene (tap activities, cupboards, draggable things, characters) with the room's suspension.
  void finish();

  // The room's EnableDisableItems, which freezes its interactive things while a pop-up is open.
  // UI buttons and images that must freeze too are added to its lists by whoever builds them; a
  // pop-up's own buttons are never listed, or the pop-up could not be closed.
  EnableDisableItems& suspension() const;

  // An object built from the data, by name; logged and null when there is none.
  platform::GameObject* named(const std::string& name) const;

 private:
  void buildArea(const AreaDef& def);
  void buildItem(const ItemDef& def);
  PlacingObjectData* area(const std::string& name, const std::string& user) const;
  platform::GameObject* lookUp(const std::string& name, const std::string& what,
                               const std::string& user) const;

  platform::World& world_;
  std::string room_;
  platform::Ref<platform::GameObject> camera_;
  platform::Ref<platform::GameObject> managers_;
  platform::Ref<EnableDisableItems> suspension_;
  std::vector<std::pair<std::string, platform::Ref<platform::GameObject>>> built_;
  std::vector<platform::Ref<platform::GameObject>> items_;
};

}  // namespace rooms
