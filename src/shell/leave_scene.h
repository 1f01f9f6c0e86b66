#pragma once
// LeaveScene: the common way out of a scene. Wait 0.8 s of game time (once or twice), turn the
// screen fader to fade out, wait the fader's time in real time, then load the target: a scene
// number goes through the loading screen, a scene name is loaded at once in place of this scene (a
// name no scene has goes to the games hub, or the main menu, with one error line). Where the caller
// wants an interstitial armed, `ShowAdsOnScene` is called first or just before the load. Its
// parameters are a SceneLeave (minigames/frame/scene_leave.h), and it is the runner the mini-games
// start their leaves through.
//
//   startRoutine(LeaveScene::Run({.target = SceneTable::kHouseExterior}));
//
// The sequence belongs to the behaviour that starts it; the scene change ends it. While one runs a
// way out is under way (UnderWay): pop-ups that would stop game time, which the fade-out and the
// load wait for, stay shut meanwhile.
#include "minigames/frame/scene_leave.h"
#include "platform/routine.h"

struct LeaveScene {
  using Ads = SceneLeave::Ads;

  static constexpr double kWaitSeconds = 0.8;

  static platform::Routine Run(SceneLeave leave);

  // GameManager.ShowAdsOnScene on the current scene's manager (nothing without one).
  static void ShowAdsOnScene();
  // Turns the current scene's fader to fade out (nothing without a fader).
  static void FadeOut();
  // The real-time seconds a fade-out is given before the load.
  static double FadeSeconds();

  // Marks a way out as under way for as long as it lives. A local of the leaving sequence: when
  // the sequence ends, is stopped or goes with its scene, the mark goes too.
  class Mark {
   public:
    Mark();
    ~Mark();
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;
  };
  static bool UnderWay();
};
