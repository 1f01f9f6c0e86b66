#pragma once
// The pour-and-return routine the lawn's receivers share (SoilHandler for the seed bag and the water
// bucket, aquarium_handler, cat_food): the receiver takes the carried thing out of the finger,
// flies it over itself, tilts it, pours, turns it back, flies it to a fixed place of the lawn and
// drops it there like any released thing. What differs between receivers is a Steps value.
//
// Durations are GameManager::gameSpeed where the steps say "gameSpeed"; every wait is an
// awakeSeconds wait, so the routine stands still while a pop-up freezes the room.
#include <functional>
#include <optional>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/tween.h"

namespace pour_and_return {

// One beat of the pouring: wait `wait` seconds, then `then` (given the carried thing). The tweens
// it returns are finished by the next beat's wait, or, `alongside`, run on while the thing turns
// back and flies home, and are finished when it lands.
struct Beat {
  double wait = 0;
  std::function<std::vector<platform::TweenHandle>(platform::GameObject& carried)> then{};
  bool alongside = false;
};

struct Steps {
  bool receiverOnce = false;    // the receiver's collider goes off: it works once
  bool scaleReceiver = false;   // the receiver's own local scale is set to 1 too
  platform::Vec2 offset{0, 0};  // over the receiver, where the thing tilts
  std::function<void()> beforeTilt{};
  float tilt = 0;
  std::vector<Beat> pouring{};
  bool dragLayerHome = true;  // drawn on "Drag_Layer" on its way home
  platform::Vec3 home{6.75f, -1.8f, 0};
  std::function<void(platform::GameObject& carried)> landed{};  // before the camera is let go
  std::optional<int> sortingOrder{};
  std::function<void(platform::GameObject& carried)> last{};
};

// Ends the drag of `carried` and runs the routine as a timed sequence of `receiver` (it ends with
// the receiver's object).
void Run(platform::Behaviour& receiver, platform::GameObject& carried, Steps steps);

}  // namespace pour_and_return
