#pragma once
// RoomCamera: what the two room cameras share. A room is wider (and maybe taller) than the screen;
// sliding a finger over empty space pans the main camera so that the room follows the finger, and
// the view never shows anything beyond the background's sprite. The first touch is read through
// the pointer emulation, not through MainScript's touch events.
//
// The concrete cameras (CameraController, CameraController1) sit on the main camera's object, set
// `instance` and take their background before the first frame, and say when a pan is held and
// whether it moves y too. The camera's depth is always -10 while it pans.
#include "platform/behaviour.h"
#include "platform/camera.h"
#include "platform/math.h"
#include "platform/object.h"

class RoomCamera : public platform::Behaviour {
 public:
  platform::Ref<platform::GameObject> myCanvas;  // configured per scene; no behaviour reads it
  bool isTouchEnabled = false;                   // set at creation; no behaviour reads it
  platform::Ref<platform::Camera> myCamera;      // the main camera, fetched before the first frame
  float minimum_CameraX = 0;
  float maximum_CameraX = 0;
  platform::Vec3 TouchStartingPosition{0, 0, 0};
  platform::Vec3 currentTouchPosition{0, 0, 0};
  platform::Vec3 CameraStartingPostion{0, 0, 0};
  platform::Ref<platform::Transform> bgTransform;
  bool onTouchMove = false;
  int currentFingerID = 0;  // no behaviour reads it

  // Recomputes the limits from the background's sprite bounds and the screen: the camera's x (and
  // y, for cameras that pan it) keeps the view inside the background, or in its middle where the
  // view is the wider (taller). Runs again by itself whenever the screen changes size. Without a camera or a
  // background with a sprite renderer it logs one line and pins the limits to where the camera is.
  void SetCameraRelatedSettings();

  void Awake() override;
  void Update() override;

 protected:
  // Whether panning is held this frame: a pan does not begin, and one under way freezes.
  virtual bool panHeld() const = 0;
  // Receives the background's world y, its sprite height and half the view height; cameras that
  // pan vertically keep their y limits from them.
  virtual void setVerticalLimits(float backgroundY, float backgroundHeight, float halfViewHeight);
  // The camera's y while panning, for a finger that moved dy world units since the pan began.
  virtual float pannedY(float dy) const;

  // The camera's y brought within the vertical limits, for cameras that keep them.
  virtual float keptY(float y) const;

  // Fetches the main camera into myCamera; logs one line when the scene has none.
  void fetchCamera();

 private:
  // A window resized since the limits were taken gets new limits, the camera kept within them.
  void followScreenSize();

  struct ScreenSize {
    int width = 0, height = 0;
  };
  ScreenSize limitsScreen_;  // the screen the limits were computed for
};

// Clamp with the engine-wide meaning for an empty range (min > max): below min gives min, anything
// else above max gives max. Deterministic where std::clamp is undefined.
float clampToRange(float value, float min, float max);
