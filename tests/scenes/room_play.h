#pragma once
// Playing a real room scene in a test world: its draggable things, touches through the input, and
// the check that every thing has come to rest somewhere a child can see and reach again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/random.h"
#include "support/test_world.h"

class CharacterManager;
class Interactable;

namespace testing_support {

// Where a thing was when the scene had just started.
struct StartPlace {
  platform::Ref<Interactable> item;
  std::string name;
  platform::Vec3 position;
  platform::Ref<platform::Transform> parent;
};

// Every draggable thing of the loaded scene (hidden ones too) but its characters (which rest in the
// character bar or out in the room), with its start, after the first frame has run.
std::vector<StartPlace> startPlaces(TestWorld& tw);

// Finger 0 down at `from` (pixels), moved to `to` in `steps` frames, lifted; then `settle` seconds.
void dragPixels(TestWorld& tw, platform::Vec2 from, platform::Vec2 to, int steps = 12, double settle = 1);

// Screen pixel of a world point through the main camera.
platform::Vec2 pixelOf(TestWorld& tw, platform::Vec3 world);

// Where a thing rests: "start", "ground", "area" (on a point or in an area), "closed cupboard"
// (hidden in an area of a closed LockerObject), "dispenser" (waiting in an ObjectGenerator, or
// handed out and still where it came out), "on its rack" (a garment the rack does not show), "coin
// jar" (a coin in a slot of its jar), "spent" (a coin put into a vending machine), or a
// description of what is wrong with it
// ("inactive", "invisible", "outside the room", "carried", "nowhere").
std::string restingPlace(TestWorld& tw, const StartPlace& start);

// Whether a resting place is one a child can find the thing at again.
bool accountedFor(const std::string& place);

// Where a character is: "bar" (on a standing point of the character bar), "ground" (inside the
// room, over its floor), "area" (sitting in a placing area), or what is wrong with it.
std::string characterPlace(TestWorld& tw, const CharacterManager& c);

// Switches off the room's ways out (its doors, the map button, the settings button with its home
// button), so that a random stream stays in the room it checks, and the gaming room's helicopter.
void keepInTheRoom(TestWorld& tw);

// `touches` random touches with finger 0 anywhere on the screen: a down, up to two moves of up to
// 150 pixels, an up and a frame or two, the shape of a child's taps and short drags.
void randomTouches(TestWorld& tw, platform::Random& random, int touches);

// `touches` touches of a child who does everything at once: taps and drags of finger 0, now and
// then a second finger going down and lifting before or after the first, pauses long enough to
// catch a thing in flight, the back key, the network coming and going, the character bar opened
// and shut, multi-touch switched on and off.
void childPlay(TestWorld& tw, platform::Random& random, int touches);

// A real room scene loaded in a test world, with its things as they started.
class RoomScene : public ::testing::Test {
 protected:
  // Loads the scene and runs its first frame.
  void load(const std::string& scene);
  // Puts the camera where the room shows the point (as a pan would), within its limits.
  void look(float x);
  const StartPlace& find(const std::string& name) const;
  // Things a finger can take at the start: not shut in a cupboard, not waiting in a dispenser.
  std::vector<StartPlace> takeable() const;
  // Taps the middle of an object after bringing it into view.
  void tapObject(const std::string& name);

  TestWorld tw;
  std::vector<StartPlace> starts;
};

}  // namespace testing_support
