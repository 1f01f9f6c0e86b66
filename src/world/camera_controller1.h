#pragma once
// CameraController1: the room camera of rooms that are wider and taller than the screen. It pans on
// both axes and plays an opening tour of the whole room (CameraAnimation), which the scene starts
// (the living room does it from an animation event on the camera). Until the tour has ended its own
// `stop` is set, so the room cannot be panned, and the lockable buttons of `myButtons` whose lock
// is open are held inert so that nothing is pressed while the view flies about.
//
// A button is lockable when it has exactly one child; its lock is open when the settings-store
// integer named after that child's first child (the lock object) is 1. Inert: its UI Button, its
// 2D collider and its animator disabled; active: all three enabled.
//
// Panning is also held while CameraController::stop is set, so that carrying a toy or holding a
// tapped prop does not slide the room along with the finger.
#include <array>
#include <vector>

#include "world/room_camera.h"

class CameraController1 final : public RoomCamera {
  PLATFORM_COMPONENT(CameraController1)
 public:
  static inline platform::Ref<CameraController1> instance;

  platform::Ref<platform::Transform> bg;  // the room background (a sprite renderer)
  std::vector<platform::Ref<platform::GameObject>> myButtons;
  static inline bool stop = false;  // set before the first frame, cleared when the tour ends
  float minimum_CameraY = 0;
  float maximum_CameraY = 0;

  void Awake() override;
  void Start() override;

  // Re-takes the background from `bg`.
  void ChangeBg();
  // Seven 1 s moves of the main camera (default easing), each after the previous one: to the left
  // edge, the top left, top right, bottom right, bottom left corners, (left edge, 0) and (0, 0).
  // Then the buttons take their lock states and panning becomes possible.
  void CameraAnimation();
  // Whether the scene's opening tour is under way. Nothing is picked up meanwhile: carried along
  // under a moving camera, a toy could be let go where the room at rest never shows it.
  static bool TourUnderWay();

  static void ResetStatics();

 protected:
  bool panHeld() const override;
  void setVerticalLimits(float backgroundY, float backgroundHeight, float halfViewHeight) override;
  float pannedY(float dy) const override;
  float keptY(float y) const override;

 private:
  void TourStep(std::size_t step);
  void SetButtonsAfterTour();

  std::array<platform::Vec3, 7> tourTargets_{};
  bool touring_ = false;
};
