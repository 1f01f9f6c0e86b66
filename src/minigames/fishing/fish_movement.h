#pragma once
// FishMovement: one fish of the pond. It swims its looping path, its head (local up) turning towards
// the next point by at most objectSpeed degrees a frame, and every fishTime seconds it stops and
// surfaces: the swimming pose (first child) shrinks away as the surfaced pose (second child) grows.
// Only while it is fully up, for 1.5 s, can it be caught; then it dives and swims on.
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"

class FishMovement : public platform::Behaviour {
  PLATFORM_COMPONENT(FishMovement)
 public:
  static constexpr float kUpSeconds = 1.5f;
  static constexpr float kDegreesPerRadian = 57.29578f;

  std::vector<platform::Ref<platform::GameObject>> trailPoint;
  float objectSpeed = 1;
  float fishTime = 3;
  bool isFishUp = false;
  bool stopMovement = false;

  void Start() override;
  void Update() override;

  void BringFishUp();
  void BringFishDown();
  void StopTimer();

  // The z angle `current` turned towards `target` by at most `maxStep` degrees, the short way.
  static float TurnTowards(float current, float target, float maxStep);
  // Read by tests.
  int pathIndex() const { return index; }

 private:
  platform::Routine Surface();
  platform::Routine Dive();
  // Tweens the two poses' scales (swimming, surfaced); `then` runs when the surfaced one is done.
  void SwapPoses(float swimming, float surfaced, std::function<void()> then);

  int index = 0;
  platform::Vec3 gameObjectPosition{0, 0, 0};
};
