#pragma once
// How a scene is left: the parameters of the leave-scene sequence (wait 0.8 s of game time once or
// twice, turn the screen fader to fade out, wait the fader's time in real time, load the target),
// and the variants the mini-games leave by. The sequence itself is the shell's (LeaveScene, which
// owns the fader and the loading screen); it installs itself as the runner here, so a mini-game
// starts a leave without reaching into the shell:
//
//   startRoutine(SceneLeave::Run(mini_game_leaves::darts::GoBackMethod()));
#include <memory>
#include <string>
#include <variant>

#include "platform/routine.h"

struct SceneLeave {
  enum class Ads { NotCalled, First, JustBeforeLoad };

  // A scene number goes through the loading screen; a name is loaded at once in its place.
  std::variant<int, std::string> target = 0;
  Ads showAdsOnScene = Ads::NotCalled;  // where GameManager.ShowAdsOnScene is called
  int waits = 1;                        // 0.8 s waits before the fade

  // Set by Run on the leave it hands the runner, whose sequence keeps it: the scene counts as being
  // left for as long as that sequence lives (until the load, its stop, or its scene going).
  struct Mark;
  std::shared_ptr<const Mark> underWay{};

  using Runner = platform::Routine (*)(SceneLeave leave);
  // Installed once, at static-initialisation time, by the shell.
  struct RunnerRegistration {
    explicit RunnerRegistration(Runner runner);
  };
  // The leave-scene sequence for `leave` (with no runner installed: one error line and the load of
  // the target, so the child still gets out). A scene has one way out: while a leave started here
  // runs, a second one (a double tap on home, the back key during a pop-up's leave) does nothing,
  // so one scene change is started, never two.
  static platform::Routine Run(SceneLeave leave);
  // A leave started by Run is running; a game whose way out does more than leave (stops its play,
  // dismisses its pop-up) asks first.
  static bool UnderWay();
};

// The leave variants of the mini-games, by the routine names of each game.
namespace mini_game_leaves {
namespace bird_shooting {
SceneLeave GoBack();  // to the scene named by GameManager.currentSceneToReturnTo
SceneLeave GoBackToSelectionScene();
SceneLeave ReopenScene();
SceneLeave NextScene(int sceneNumber);  // its caller calls ShowAdsOnScene before starting it
}  // namespace bird_shooting
namespace darts {
SceneLeave GoBackMethod();
SceneLeave GoBackToSelectionScene();
}  // namespace darts
namespace fishing {
SceneLeave GoBack();  // to scene number GameManager.sceneToReturnTo
SceneLeave ReopenScene();
}  // namespace fishing
namespace claw_machine {
SceneLeave PLay();
}  // namespace claw_machine
}  // namespace mini_game_leaves
