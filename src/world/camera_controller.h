#pragma once
// CameraController: the room camera of rooms that are wider than the screen; it pans horizontally
// only. Its background is MainScript's bgTransform, taken before the first frame.
//
// `stop` is the play world's camera hold: the item picker sets it while a drag is under way, tap
// activities between StartActivity and StopActivity, the character bar while it owns the touch.
// While it is set no pan begins, and a pan under way freezes; it follows the finger again if the
// flag is cleared before the finger lifts. Interaction suspension disables the component itself.
#include "world/camera_hold.h"
#include "world/room_camera.h"

class CameraController final : public RoomCamera {
  PLATFORM_COMPONENT(CameraController)
 public:
  static inline platform::Ref<CameraController> instance;
  // The play world's one hold flag (CameraHold), under the name the game uses for it.
  static inline bool& stop = CameraHold::stop;

  void Awake() override;
  void Start() override;

  // Re-takes the background from MainScript.instance.bgTransform.
  void ChangeBg();

  static void ResetStatics();

 protected:
  bool panHeld() const override { return stop; }
};
