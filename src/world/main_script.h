#pragma once
// MainScript: the room's touch source. Every frame it reads the first touch and raises one of three
// static events: touch began (screen position, pixels, z 0), moved, ended. Touches that begin over
// UI, or while a UI element is selected, never reach the play world.
#include "platform/behaviour.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/transform.h"

class MainScript : public platform::Behaviour {
  PLATFORM_COMPONENT(MainScript)
 public:
  using TouchBegin = platform::Event<platform::Vec3>;
  using TouchMoved = platform::Event<>;
  using TouchEnded = platform::Event<>;

  static inline platform::Ref<MainScript> instance;

  // The room's background; its sprite renderer gives the room's visible height.
  platform::Ref<platform::Transform> bgTransform;
  bool isTouchEnabled = true;

  static inline TouchBegin OnMouseDown;
  static inline TouchMoved OnMouseMoved;
  static inline TouchEnded OnMouseEnded;

  // Half the height (world units) of the background sprite's bounds, taken when enabled.
  static inline float maxHeightFromCenter = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  static void ResetStatics();
};
