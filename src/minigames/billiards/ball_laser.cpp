/*
 * Turns the object towards the pointer each frame and draws a line out of its back, its length
 * taken from a raycast in that direction.
 */
#include "minigames/billiards/ball_laser.h"

#include "platform/input.h"
#include "platform/physics/physics3d.h"
#include "platform/world.h"

void Ball_Laser::Start() {
  mousePos = transform().position();
  if (platform::Camera* cam = platform::Camera::main()) viewCamera = *cam;
  platform::LineRenderer* line = gameObject().getComponent<platform::LineRenderer>();
  if (!line) line = &gameObject().addComponent<platform::LineRenderer>();
  line->startWidth = line->endWidth = 0.1f;
  // Local points turn with the object, so a negative z stays behind it.
  line->useWorldSpace = false;
  line->startColor = c1;
  line->endColor = c2;
  line->positions = {positions[0], positions[1]};
  lineRenderer = *line;
}

void Ball_Laser::Update() {
  platform::LineRenderer* line = lineRenderer.get();
  platform::Camera* cam = viewCamera.get();
  if (!line || !cam) return;
  line->setEnabled(true);
  const platform::Vec3 pointer = world().input().mousePosition();
  // The third value is the depth from the camera. For one at height 10 looking straight down,
  // depth 10 lands on y = 0, and adding the ball's height below keeps the aim level.
  mousePos = cam->screenToWorldPoint({pointer.x, pointer.y, cam->transform().position().y});
  platform::Transform& ball = transform();
  ball.lookAt(mousePos + platform::Vec3(0, ball.position().y, 0));
  const platform::Ray back{ball.position(), -ball.forward()};
  const auto hits = world().physics3d().raycastAll(back);
  // Without a hit the line keeps its last length.
  if (hits.empty()) return;
  // A hit at distance 2.6 gives -2.
  lineRendererLength = hits.front().distance / -1.3f;
  positions[1] = {0, 0, lineRendererLength};
  line->positions = {positions[0], positions[1]};
}
