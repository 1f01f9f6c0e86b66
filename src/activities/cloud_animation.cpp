/*
 * Releases copies of cloud templates one at a time and drifts those in flight. The flag
 * instantiateCloud is the gate: Start raises it only if the path has an end, Update lowers it for
 * each cloud, and a routine raises it after a random pause.
 */
#include "activities/cloud_animation.h"

#include "activities/scenery_stream.h"
#include "core/names.h"

void CloudAnimation::Start() {
  const std::string owner = "CloudAnimation on '" + gameObject().name + "'";
  scenery::keepTemplates(cloudsToInstantiate, "cloudsToInstantiate", tags::cloud, owner);
  instantiateCloud = scenery::hasEnd(box, owner);
}

void CloudAnimation::Update() {
  const SceneryClock::Tick now = clock.tick(world());
  if (now.frozen) return;
  if (instantiateCloud && !cloudsToInstantiate.empty()) {
    instantiateCloud = false;
    clouds.emplace_back(scenery::spawnCopy(world(), cloudsToInstantiate, minY, maxY));
    startRoutine(raiseAfter(clock, scenery::nextPause(world(), minDelay, maxDelay), instantiateCloud));
  }
  scenery::drift(clouds, box, speed * now.delta);
}
