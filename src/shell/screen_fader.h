#pragma once
// ScreenFader: the veil between scenes. Every scene starts under an opaque veil that clears (fading
// in); a scene change turns `FadingDirection` to 1 and the veil thickens again before the next
// scene loads. The level is kept here and drawn by the engine's full-screen fade on this object.
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/object.h"

class ScreenFader : public platform::Behaviour {
  PLATFORM_COMPONENT(ScreenFader)
 public:
  static constexpr float kDefaultFadingSpeed = 0.8f;

  // The fader created last (the current scene's).
  static inline platform::Ref<ScreenFader> instance;

  // The veil's colour: the whole screen is covered by this one colour.
  platform::Color FadingTexture{0, 0, 0, 1};
  // Level change per second; also the real-time seconds a leave-scene sequence waits after it
  // starts a fade-out.
  float FadingSpeed = kDefaultFadingSpeed;
  // +1 fade out, -1 fade in.
  int FadingDirection = -1;

  void Awake() override;
  void OnGUI() override;

  void sceneLoaded(int direction);

  float level() const { return a; }

 private:
  void showLevel();

  float a = 1;
};
