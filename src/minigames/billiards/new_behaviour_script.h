#pragma once
// NewBehaviourScript: the cue. A press on the cue ball starts an aim (the ball is stilled, the
// aiming line shows); dragging away fills the power bar with the drag length; the release pushes the
// ball opposite to the drag on screen, turned by the camera's yaw. It also holds whose turn it is and
// the two players' points, which the pockets change.
#include "minigames/billiards/ball_laser.h"
#include "platform/behaviour.h"
#include "platform/line_renderer.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/physics/rigidbody3d.h"
#include "platform/ui/slider.h"

class NewBehaviourScript : public platform::Behaviour {
  PLATFORM_COMPONENT(NewBehaviourScript)
 public:
  static constexpr const char* kScene = "biliard";
  static constexpr int kSceneNumber = 6;
  // Pixels of drag per point of the power bar is 1 / kBarPerPixel.
  static constexpr float kBarPerPixel = 0.25f;

  platform::Ref<platform::Slider> slider;
  bool isPlayer1Turn = true;
  float power = 1;
  // The players' points, kept as numbers; the pockets write them into the score texts.
  int player1Points = 0;
  int player2Points = 0;

  void Start() override;
  void Update() override;

  bool aiming() const { return isMouseDown; }
  // The force of the last shot along the table's x and z.
  platform::Vec2 lastShot() const { return {x, y}; }

 private:
  void Aim(bool on);
  float Bar() const;
  void SetBar(float value);

  platform::Vec2 lastMousPos{0, 0};
  bool isMouseDown = false;
  platform::Ref<platform::Rigidbody3D> rb;
  float x = 0;
  float y = 0;
  platform::Ref<Ball_Laser> ballLaser;
  platform::Ref<platform::LineRenderer> lineRndr;
};
