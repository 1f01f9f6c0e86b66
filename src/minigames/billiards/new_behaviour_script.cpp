/*
 * Turns a press, drag and release on the ball into one push. The press is accepted only when the
 * first ray hit is the object named "ball"; it stores the pointer position from which the drag is
 * measured. While the button is held the slider doubles as state: it shows the drag length and is
 * read back as the shot's strength.
 */
#include "minigames/billiards/new_behaviour_script.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics/collider3d.h"
#include "platform/physics/physics3d.h"
#include "platform/world.h"

namespace {
constexpr float kDegToRad = 0.017453292f;
}

void NewBehaviourScript::Start() {
  if (auto* laser = gameObject().getComponent<Ball_Laser>()) ballLaser = *laser;
  if (auto* line = gameObject().getComponent<platform::LineRenderer>()) lineRndr = *line;
  Aim(false);
  if (auto* body = gameObject().getComponent<platform::Rigidbody3D>()) rb = *body;
  lastMousPos = {0, 0};
}

void NewBehaviourScript::Aim(bool on) {
  if (auto* laser = ballLaser.get()) laser->setEnabled(on);
  if (auto* line = lineRndr.get()) line->setEnabled(on);
}

float NewBehaviourScript::Bar() const {
  const platform::Slider* s = slider.get();
  return s ? s->value() : 0;
}

void NewBehaviourScript::SetBar(float value) {
  if (auto* s = slider.get()) s->setValue(value);
}

void NewBehaviourScript::Update() {
  platform::Input& in = world().input();
  const platform::Vec2 pointer{in.mousePosition().x, in.mousePosition().y};
  // Runs ahead of the release check below, so the shot uses the bar as set from this frame's
  // pointer.
  if (isMouseDown) SetBar(kBarPerPixel * glm::length(pointer - lastMousPos));

  platform::Camera* cam = platform::Camera::main();
  if (in.mouseButtonDown(0) && cam) {
    const auto hits = world().physics3d().raycastAll(cam->screenPointToRay(in.mousePosition()));
    if (!hits.empty() && hits.front().collider->gameObject().name == "ball") {
      isMouseDown = true;
      transform().setRotation(platform::Quat{1, 0, 0, 0});
      Aim(true);
      if (auto* body = rb.get()) body->sleep();
      lastMousPos = pointer;
    }
  }

  if (in.mouseButtonUp(0) && isMouseDown) {
    isMouseDown = false;
    Aim(false);
    const platform::Vec2 delta = pointer - lastMousPos;
    const float d = glm::length(delta);
    const float phi = std::atan2(delta.y, delta.x);
    const float yaw = cam ? cam->transform().localEulerAngles().y : 0;
    // At yaw 0 this adds 90 degrees, which makes the force opposite to the drag. A 200 pixel drag
    // to the right, with the bar at 50 and power 1, gives k = 0.5 and a force of (-100, 0, 0).
    const float theta = phi + (yaw - 90) * -kDegToRad;
    const float k = Bar() / 100 * power;
    x = -k * d * std::sin(theta);
    y = k * d * std::cos(theta);
    if (auto* body = rb.get()) body->addForce({x, 0, y});
    SetBar(0);
  }
}
