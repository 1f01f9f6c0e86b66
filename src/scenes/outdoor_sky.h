#pragma once
// The sky over an outdoor room: day and night backgrounds that cross-fade (a shade dims the room at
// night), street lamps that light up, stars, clouds drifting across and round cars driving past on
// the road. Nothing of it reacts to a finger and nothing of it can be touched; it all stands still
// while a pop-up freezes the room.
//
// An outdoor room calls addSky from its extras with what is its own (the sky's width and height,
// where clouds fly, the road, the lamps); the kinds of cloud and car below are the house's.
#include <optional>
#include <vector>

#include "platform/math.h"
#include "scenes/room_builder.h"

namespace outdoor {

// A kind of cloud: a template of its own, copied at random.
struct CloudKind {
  const char* name = "";
  const char* sprite = "";
  platform::Vec2 size{1, 1};
};

// A kind of car, with two tyres that turn as it drives.
struct CarKind {
  const char* name = "";
  const char* sprite = "";
  platform::Vec2 size{2.2f, 1.1f};
  platform::Vec2 tyres{0.66f, -0.38f};  // the front tyre, from the car's middle; the back one at -x
  float tyreSize = 0.5f;
};

extern const std::vector<CloudKind> kCloudKinds;
extern const std::vector<CarKind> kCarKinds;

// What differs between outdoor rooms. The sky is centred on x = 0; clouds and cars come in at its
// left edge and leave past its right one.
struct SkyDef {
  float width = 18;
  float bottom = -5;      // the room's bottom edge: the night's shade dims the room from here...
  float top = 5;          // ...to the top, where the skies end too
  float horizon = -2.6f;  // the skies reach down to here, just behind the room's ground
  float cloudsMinY = 2.6f;
  float cloudsMaxY = 4.3f;
  float roadY = -4.55f;         // the middle of the road; cars' wheels run on it
  std::vector<float> lampXs{};  // street lamps standing at the road's far edge
  // A road far off draws its cars smaller, on a narrower road, and behind the room's things
  // (orders above carOrder); near the front, over them.
  float carScale = 1;
  int carOrder = 20;
  // Where the sun and the moon stand; by default left of the middle, by a share of the width.
  std::optional<float> sunX{}, moonX{};
  float delayTime = 20;  // seconds of each half of the day
  float fadeSpeed = 3;
};

void addSky(rooms::RoomBuilder& room, const SkyDef& sky);

}  // namespace outdoor
