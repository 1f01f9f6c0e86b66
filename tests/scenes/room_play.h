#pragma once
// Playing a real room scene in a test world: its draggable things, touches through the input, and
// the check that every thing has come to rest somewhere a child can see and reach again.
#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "support/test_world.h"

class Interactable;

namespace testing_support {

// Where a thing was when the scene had just started.
struct StartPlace {
  platform::Ref<Interactable> item;
  std::string name;
  platform::Vec3 position;
  platform::Ref<platform::Transform> parent;
};

// Every draggable thing of the loaded scene but its characters (which rest in the character bar
// or out in the room), with its start, after the first frame has run.
std::vector<StartPlace> startPlaces(TestWorld& tw);

// Finger 0 down at `from` (pixels), moved to `to` in `steps` frames, lifted; then `settle` seconds.
void dragPixels(TestWorld& tw, platform::Vec2 from, platform::Vec2 to, int steps = 12, double settle = 1);

// Screen pixel of a world point through the main camera.
platform::Vec2 pixelOf(TestWorld& tw, platform::Vec3 world);

// Where a thing rests: "start", "ground", "area" (on a point or in an area), or a description of
// what is wrong with it ("inactive", "invisible", "outside the room", "carried", "nowhere").
std::string restingPlace(TestWorld& tw, const StartPlace& start);

}  // namespace testing_support
