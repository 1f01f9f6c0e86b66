#pragma once
// RoomMemory: the house remembers every room as the child left it. Where each carried thing and each
// character is (its place in the room, on a point, in an area, in a hand, in the character bar),
// what each character wears, the look of each state changer, and where the room camera looks are kept per
// room in the settings file's blobs ("room " + scene name) and put back when the room is next built.
//
// The room's things are known by where they were when the room was built (their path then), so a
// thing's place is the thing or static object it rests in plus the path below it: a cup in Zoe's
// hand is found again wherever Zoe is. The arrangement is taken every frame and written once it has
// stayed the same for a frame with nothing in the finger, so a flight is never saved half-way and a
// kill loses no more than what had not settled.
//
// What cannot come back stays at its start: a thing no longer in the room, or whose place is gone or
// taken by something that is not coming back, each with one log line. A saved room that does not read
// (wrong format, two things on one point, a thing inside itself) is set aside beside it
// ("<key>.damaged") with one error line and the room starts fresh. Restoring only moves what the room
// built: nothing is made or destroyed. Things a dispenser hands out, garments (their racks keep them),
// toys on threads and things marked `rememberedByTheRoom = false` (the coin jar's lid and coins) are
// left to their own components.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object.h"

namespace platform {
class Transform;
class World;
}  // namespace platform

class Interactable;
class StateChangerObject;

class RoomMemory : public platform::Behaviour {
  PLATFORM_COMPONENT(RoomMemory)
 public:
  static constexpr int kFormatVersion = 1;

  // The blob key of a room's arrangement.
  static std::string keyOf(const std::string& room);
  // Forgets every room (the grown-up's tidy-up); the room in play keeps what it shows until rebuilt.
  static void forgetAll(platform::World& world);

  std::string room;
  // False in rooms whose camera runs its own opening tour.
  bool keepsCamera = true;

  // Puts the saved arrangement back, after every thing of the room has taken its start.
  void Start() override;
  void LateUpdate() override;

 private:
  struct Place {
    std::string anchor;  // key of the thing the place is inside, "" for the scene's root
    std::string below;   // path from the anchor
  };
  struct Entry {
    std::string key;
    Place parent;
    platform::Vec3 position{0, 0, 0};
    platform::Vec3 scale{1, 1, 1};
    int order = 0;
    std::string layer;
    bool onGround = false;
    std::string physicsLayer;
    // Characters only: in the bar, the dress shown (-1: the default one), the trousers.
    bool inBar = false;
    int dress = -1;
    int pants = 0;
  };
  struct Saved {
    bool hasCamera = false;
    platform::Vec3 camera{0, 0, 0};
    std::vector<Entry> entries;
    std::vector<std::pair<std::string, int>> looks;  // state changer's key, its touchCount
  };

  // Every thing the room remembers, by its key; `anchors` looks keys up by transform for one frame.
  using Anchors = std::unordered_map<const platform::Transform*, const std::string*>;

  void learnThings();
  std::string snapshot() const;
  Entry entryOf(const std::string& key, Interactable& thing, const Anchors& anchors) const;
  platform::Transform* resolve(const Place& place) const;
  void restore(const std::string& bytes);
  static std::string describe(const Place& place);
  // Why the saved room cannot be read, or "" once `saved` holds it.
  static std::string parse(const std::string& bytes, Saved& saved);
  void setAside(const std::string& why);
  void apply(Interactable& thing, const Entry& e, platform::Transform* parent);

  Anchors anchors() const;
  Place placeOf(const platform::Transform* parent, const Anchors& anchors) const;

  std::vector<std::pair<std::string, platform::Ref<Interactable>>> things_;
  std::vector<std::pair<std::string, platform::Ref<StateChangerObject>>> changers_;
  // What the arrangement is made of changes only with a thing's place (its parent, local position and
  // scale), the hierarchy (activation: garments, the bar), a state changer's look or the camera; while
  // none of them has, last frame's arrangement stands and is not taken again. Things' sorting orders
  // change with their drops, so they are not looked at separately.
  struct Place3 {
    const platform::Transform* parent = nullptr;
    platform::Vec3 position{0, 0, 0};
    platform::Vec3 scale{1, 1, 1};
    bool operator==(const Place3&) const = default;
  };
  struct Change {
    std::uint64_t hierarchy = 0;
    std::uint64_t looks = 0;
    platform::Vec3 camera{0, 0, 0};
    std::vector<Place3> things;
    bool operator==(const Change&) const = default;
  };
  // Whether anything the arrangement is made of differs from `lastChange_`, which it then becomes.
  bool changedSinceLastLook();

  std::string written_;
  std::string lastFrame_;
  Change lastChange_;
  std::uint64_t lastTransformStamp_ = ~std::uint64_t{0};
};
