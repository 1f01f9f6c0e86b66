#pragma once
// What the outdoor scenery's two streams (CloudAnimation's clouds, CarSpawnerScript's cars) share:
// checking their templates when the scene starts, making a copy of a random template at a random
// height, and drifting what is in flight toward the end of the path at `box`, where a
// DestroyCloudsScript trigger removes it. Each stream keeps one pending spawn at a time; its pause
// is a sequence on its SceneryClock (raiseAfter).
#include <string>
#include <vector>

#include "platform/game_object.h"

namespace platform {
class World;
}

namespace scenery {

using ObjectList = std::vector<platform::Ref<platform::GameObject>>;

// The fields both streams have beside their lists, configured per scene.
struct StreamFields {
  float maxDelay = 0;  // the pause between two spawns, in seconds: [minDelay, maxDelay]
  float minDelay = 0;
  float maxY = 0;  // a copy's height (world y): [minY, maxY]
  float minY = 0;
  platform::Ref<platform::GameObject> box;  // the end of the path; its x is where everything goes
  float speed = 0;                          // world units per second
};

// Leaves out, with one error line each naming `owner` and `field`, the templates that could never
// meet the end of the path (no 2D collider, or not tagged `tag`) or that `problem` finds at fault
// (it returns what is wrong, naming the template, or "" for a sound one).
void keepTemplates(ObjectList& templates, const char* field, const char* tag, const std::string& owner,
                   std::string (*problem)(const platform::GameObject&) = nullptr);

// Whether the path's end is set; says so in one error line when it is not (nothing is made then).
bool hasEnd(const platform::Ref<platform::GameObject>& box, const std::string& owner);

// A live copy of a template picked at random: at the template's x, a height in [minY, maxY], not turned.
platform::GameObject& spawnCopy(platform::World& world, const ObjectList& templates, float minY, float maxY);

// Seconds until the next spawn, in [minDelay, maxDelay].
float nextPause(platform::World& world, float minDelay, float maxDelay);

// Moves everything in flight straight toward (box x, its own y) by at most `step`; entries whose
// object is gone are dropped.
void drift(ObjectList& flying, const platform::Ref<platform::GameObject>& box, float step);

// Takes `arrived` out of the list (the one that arrived, wherever it is in the list).
void forget(ObjectList& flying, const platform::GameObject& arrived);

}  // namespace scenery
