#pragma once
// Furniture that answers a tap, written as data like the rest of a room: cupboards (LockerObject),
// switches (SwitcherObject), things that change their look (StateChangerObject) and dispensers
// (ObjectGenerator). Each is a sprite with a box collider and a SortOrderScript, so the item
// picker can tap it.
//
// Cupboards name the areas inside them and dispensers the items they hand out; those are built
// later by the RoomBuilder, so the names are resolved by finish(), which must run before the
// RoomBuilder's own finish (that one lists every interactive thing with the room's suspension).
#include <optional>
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "scenes/room_builder.h"

class LockerObject;
class ObjectGenerator;

namespace rooms {

// A door that opens and closes; its areas are hidden (with what lies in them) while it is closed.
struct CupboardDef {
  const char* name = "";
  const char* closedSprite = "";
  const char* openSprite = "";
  platform::Vec3 position{0, 0, 0};
  platform::Vec2 size{1, 1};
  int order = 0;  // the open look; the closed one draws one step below
  std::vector<const char*> areas{};
  const char* openingSound = "door_creak";
  const char* closingSound = "click";
};

// A one-shot particle burst (a splash of water) played on a tap.
struct BurstDef {
  platform::Vec2 offset{0, 0};  // from the switch
  float duration = 1;
  int count = 20;
  float speed = 3;
  float lifetime = 1;
  float size = 0.2f;
  float cone = 20;
  platform::Vec2 gravity{0, -9};
  platform::Color color{1, 1, 1, 1};
  bool upsideDown = true;  // sprays downwards
};

// An on/off device: while on, its looping sound plays and `light` shows; with a burst, every tap
// is one burst and the sound stops when the burst is over.
struct SwitchDef {
  const char* name = "";
  const char* sprite = "";
  platform::Vec3 position{0, 0, 0};
  platform::Vec2 size{1, 1};
  int order = 0;
  const char* tappingSound = "click";
  const char* loopingSound = "";
  bool turnOffBGMusic = false;
  std::optional<SpriteDef> light{};
  std::optional<BurstDef> burst{};
};

// Steps through its looks, one per tap, starting with the first.
struct StateChangerDef {
  const char* name = "";
  std::vector<const char*> sprites{};
  platform::Vec3 position{0, 0, 0};
  platform::Vec2 size{1, 1};
  int order = 0;
  const char* tappingSound = "click";
};

// Hands out its items (hidden until then) one per tap, again from the first after the last: at
// `point` (relative to the dispenser), or straight into the finger.
struct GeneratorDef {
  const char* name = "";
  const char* sprite = "";
  platform::Vec3 position{0, 0, 0};
  platform::Vec2 size{1, 1};
  int order = 0;
  std::vector<const char*> items{};
  platform::Vec2 point{0, 1};
  bool intoTheFinger = false;
  const char* tappingSound = "pop";
};

class FurnitureBuilder {
 public:
  explicit FurnitureBuilder(RoomBuilder& room) : room_(room) {}

  void cupboards(const std::vector<CupboardDef>& defs);
  void switches(const std::vector<SwitchDef>& defs);
  void stateChangers(const std::vector<StateChangerDef>& defs);
  void generators(const std::vector<GeneratorDef>& defs);

  // Gives the cupboards their areas and the dispensers their items.
  void finish();

 private:
  platform::GameObject& tappable(const SpriteDef& sprite);

  template <class T>
  struct Pending {
    platform::Ref<T> component;
    std::vector<const char*> names;
  };

  RoomBuilder& room_;
  std::vector<Pending<LockerObject>> cupboards_;
  std::vector<Pending<ObjectGenerator>> generators_;
};

}  // namespace rooms
