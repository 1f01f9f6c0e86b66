/*
 * Pans the main camera while a pointer is held and keeps its view over the background sprite.
 * SetCameraRelatedSettings turns the sprite's bounds and the screen's shape into x limits. Update
 * first refreshes these if the screen changed size, then lets a press record the starting points,
 * held frames place the camera from them, and a release end the pan. The y axis goes through three
 * virtual hooks whose versions here leave the height as it is. Until fetchCamera has found a
 * camera, Update does nothing.
 */
#include "world/room_camera.h"

#include <string>

#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

float clampToRange(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

void RoomCamera::Awake() {
  isTouchEnabled = true;
}

void RoomCamera::fetchCamera() {
  myCamera = platform::Camera::main(world());
  if (!myCamera) platform::log::info(std::string(typeName()) + ": the scene has no main camera to pan");
}

void RoomCamera::SetCameraRelatedSettings() {
  platform::Camera* camera = myCamera.get();
  if (!camera) return;
  const platform::Vec3 at = camera->transform().position();
  platform::Transform* background = bgTransform.get();
  auto* sprite = background ? background->gameObject().getComponent<platform::SpriteRenderer>() : nullptr;
  if (!sprite) {
    platform::log::info(std::string(typeName()) +
                        ": no background sprite to pan over; the camera stays where it is");
    minimum_CameraX = maximum_CameraX = at.x;
    // The room is given as exactly as tall as the view, so limits worked out the way x is done
    // below both come to at.y.
    setVerticalLimits(at.y, 2 * camera->orthographicSize, camera->orthographicSize);
    return;
  }
  const platform::Screen& screen = world().screen();
  limitsScreen_ = {screen.width, screen.height};
  const float h = camera->orthographicSize;
  // The orthographic size is half the view's height, so w is half its width. Size 5 on 1920x1080
  // gives about 8.89; over a background 30 wide centred on 0, x may run from -6.11 to 6.11.
  const float w = h * static_cast<float>(screen.width) / static_cast<float>(screen.height);
  const platform::Vec3 b = background->position();
  const platform::Vec3 size = sprite->bounds().size;
  minimum_CameraX = b.x - size.x / 2 + w;
  maximum_CameraX = b.x + size.x / 2 - w;
  // A view wider than the room shows all of it from the middle; crossed limits would make the
  // smallest pan jump from one to the other.
  if (minimum_CameraX > maximum_CameraX) minimum_CameraX = maximum_CameraX = b.x;
  setVerticalLimits(b.y, size.y, h);
}

void RoomCamera::followScreenSize() {
  platform::Camera* camera = myCamera.get();
  const platform::Screen& screen = world().screen();
  if (!camera || (screen.width == limitsScreen_.width && screen.height == limitsScreen_.height)) return;
  SetCameraRelatedSettings();
  // The view changed its shape under a resting camera: bring it back inside the room at once.
  const platform::Vec3 at = camera->transform().position();
  camera->transform().setPosition({clampToRange(at.x, minimum_CameraX, maximum_CameraX), keptY(at.y), at.z});
}

float RoomCamera::keptY(float y) const {
  return y;
}

void RoomCamera::setVerticalLimits(float, float, float) {}

float RoomCamera::pannedY(float) const {
  return myCamera->transform().position().y;
}

void RoomCamera::Update() {
  platform::Camera* camera = myCamera.get();
  if (!camera) return;
  followScreenSize();
  const platform::Input& input = world().input();
  if (input.mouseButtonDown(0)) {
    const platform::EventSystem& ui = world().eventSystem();
    // Returning here leaves onTouchMove false after an earlier release, so a press begun over the
    // UI starts no pan even if the finger then slides onto empty space.
    if (ui.isPointerOverGameObject() || ui.currentSelectedGameObject() || panHeld()) return;
    TouchStartingPosition = input.mousePosition();
    CameraStartingPostion = camera->transform().position();
    onTouchMove = true;
  } else if (input.mouseButtonUp(0)) {
    onTouchMove = false;
  } else if (onTouchMove && !panHeld()) {
    currentTouchPosition = input.mousePosition();
    // Both points are converted through the camera where it stands now, so its own shift cancels
    // out and d holds the finger's travel alone. From a camera start of x = 2, a finger 1.5 units
    // to the right puts the camera at 0.5.
    const platform::Vec3 d =
        camera->screenToWorldPoint(currentTouchPosition) - camera->screenToWorldPoint(TouchStartingPosition);
    camera->transform().setPosition(
        {clampToRange(CameraStartingPostion.x - d.x, minimum_CameraX, maximum_CameraX), pannedY(d.y), -10});
  }
}
