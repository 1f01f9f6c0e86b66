/*
 * Clears away the clouds and cars that reach a trigger, taking each out of its spawner's list
 * before destroying it. The spawner is looked up on the main camera at each arrival, so no
 * reference to it is kept.
 */
#include "activities/destroy_clouds_script.h"

#include "activities/car_spawner_script.h"
#include "activities/cloud_animation.h"
#include "activities/scenery_stream.h"
#include "core/names.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/world.h"

using platform::GameObject;

namespace {
template <class T>
T* onMainCamera(const platform::World& world) {
  // Without a main camera, or without the component on it, the result is null; the arrival is then
  // destroyed with no list to update.
  const platform::Camera* camera = platform::Camera::main(world);
  return camera ? camera->gameObject().getComponent<T>() : nullptr;
}
}  // namespace

void DestroyCloudsScript::OnTriggerEnter2D(platform::Collider2D& other) {
  GameObject& arrived = other.gameObject();
  // Keeps a second contact of an object already marked as destroyed from being handled again.
  if (arrived.isDestroyed()) return;
  if (arrived.tag == tags::cloud) {
    if (auto* stream = onMainCamera<CloudAnimation>(world())) scenery::forget(stream->clouds, arrived);
    world().destroy(arrived);
  } else if (arrived.tag == tags::car) {
    platform::log::info(arrived.name);
    if (auto* stream = onMainCamera<CarSpawnerScript>(world())) scenery::forget(stream->car, arrived);
    world().destroy(arrived);
  }
}
