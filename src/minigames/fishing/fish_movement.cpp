/*
 * Swims a fish round its points and runs a repeating chain of timed routines beside it. Surface
 * waits, stops the swimming and swaps the poses; its callback starts Dive, whose own callback
 * starts Surface again. stopMovement is held from the start of the rise to the end of the dive,
 * isFishUp only between the two swaps. StopTimer breaks the chain by stopping the routine that is
 * waiting.
 */
#include "minigames/fishing/fish_movement.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "platform/routine.h"
#include "platform/transform_tweens.h"
#include "platform/tween.h"
#include "platform/world.h"

namespace {
platform::Transform* pose(platform::GameObject& fish, int child) {
  return fish.transform().child(child);
}
}  // namespace

void FishMovement::Start() {
  isFishUp = stopMovement = false;
  gameObjectPosition = gameObject().transform().position();
  index = 0;
  BringFishUp();
}

// fmod and the two corrections bring the difference between -180 and 180. From 350 towards 10 it
// is -340, then 20, so with a step of 1 the result is 351.
float FishMovement::TurnTowards(float current, float target, float maxStep) {
  float delta = std::fmod(target - current, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta <= -180) delta += 360;
  return current + std::clamp(delta, -maxStep, maxStep);
}

void FishMovement::Update() {
  if (stopMovement || trailPoint.empty()) return;
  index %= int(trailPoint.size());
  auto* point = trailPoint[index].get();
  if (!point) return;
  const platform::Vec3 target = point->transform().position();
  // Exact equality works because the last step below assigns the target itself.
  if (gameObjectPosition == target) {
    index = (index + 1) % int(trailPoint.size());
    return;
  }
  const platform::Vec3 way = target - gameObjectPosition;
  const float step = objectSpeed * world().time().deltaTime;
  const float length = glm::length(way);
  gameObjectPosition = length <= step ? target : gameObjectPosition + way / length * step;
  auto& t = gameObject().transform();
  t.setPosition(gameObjectPosition);
  // atan2 measures from the x axis while the head is local up, hence the 90: a point straight
  // above gives a rotation of 0.
  const float heading = std::atan2(way.y, way.x) * kDegreesPerRadian - 90;
  t.setRotation(platform::quatFromZDegrees(TurnTowards(t.eulerAngles().z, heading, objectSpeed)));
}

// With no second child, the callback runs at once, so the cycle still goes on.
void FishMovement::SwapPoses(float swimming, float surfaced, std::function<void()> then) {
  const float seconds = GameManager::gameSpeed + 0.5f;
  if (auto* t = pose(gameObject(), 0)) platform::tweens::scaleTo(*t, swimming, seconds);
  if (auto* t = pose(gameObject(), 1))
    platform::tweens::scaleTo(*t, surfaced, seconds).onComplete(std::move(then));
  else
    then();
}

void FishMovement::BringFishUp() {
  startRoutine(Surface());
}

void FishMovement::BringFishDown() {
  startRoutine(Dive());
}

platform::Routine FishMovement::Surface() {
  co_await platform::waitSeconds(fishTime);
  stopMovement = true;
  platform::Ref<FishMovement> self = *this;
  SwapPoses(0, 1, [self] {
    if (auto* s = self.get()) {
      s->isFishUp = true;
      s->BringFishDown();
    }
  });
}

platform::Routine FishMovement::Dive() {
  co_await platform::waitSeconds(kUpSeconds);
  isFishUp = false;
  platform::Ref<FishMovement> self = *this;
  SwapPoses(1, 0, [self] {
    if (auto* s = self.get()) {
      s->stopMovement = false;
      s->BringFishUp();
    }
  });
}

void FishMovement::StopTimer() {
  stopAllRoutines();
}
