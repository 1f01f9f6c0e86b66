#pragma once
// Ball_Laser: the aiming line on the cue ball. While enabled it turns the ball to face the pointer and
// draws the line backwards from the ball, the way the shot will go, as far as the first thing a ray
// finds (shortened by 1.3 so it reads as a hint, not a ruler). A ray that finds nothing keeps the
// line as it was.
#include <array>

#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/line_renderer.h"
#include "platform/math.h"
#include "platform/object.h"

class Ball_Laser : public platform::Behaviour {
  PLATFORM_COMPONENT(Ball_Laser)
 public:
  platform::Color c1{1, 0.92f, 0.016f, 1};
  platform::Color c2{1, 0, 0, 1};

  void Start() override;
  void Update() override;

  float length() const { return lineRendererLength; }

 private:
  platform::Ref<platform::LineRenderer> lineRenderer;
  platform::Ref<platform::Camera> viewCamera;
  platform::Vec3 mousePos{0, 0, 0};
  std::array<platform::Vec3, 2> positions{};
  float lineRendererLength = 10;
};
