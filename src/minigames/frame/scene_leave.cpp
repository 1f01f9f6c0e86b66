/*
 * Starts scene changes and lets one run at a time. Run puts a shared mark into the SceneLeave it
 * passes on and keeps just a weak pointer to it here, so the lifetime of that leave tells UnderWay
 * whether it is still going. The installed runner carries the leave out, or LoadAtOnce if there is
 * none; the variants at the end only build parameters.
 */
#include "minigames/frame/scene_leave.h"

#include "core/game_manager.h"
#include "core/named_scene.h"
#include "platform/global_reset.h"
#include "platform/log.h"

struct SceneLeave::Mark {};

namespace {
// Initialised with a constant, so it is null before the constructors of static objects run and
// cannot wipe out a runner registered from another file.
SceneLeave::Runner installed = nullptr;
// The running leave's mark; it expires with the sequence that holds it.
std::weak_ptr<const SceneLeave::Mark> current;
platform::globals::ResetRegistration reset([] { current.reset(); });

platform::Routine AlreadyLeaving() {
  co_return;
}

platform::Routine LoadAtOnce(SceneLeave leave) {
  platform::log::error("no leave-scene sequence is installed; loading the target at once");
  // Only a name is loaded here; a leave by number, such as claw_machine's 12, goes to the main
  // menu.
  const auto* name = std::get_if<std::string>(&leave.target);
  NamedScene::Load(name ? *name : NamedScene::kMainMenu);
  co_return;
}
}  // namespace

SceneLeave::RunnerRegistration::RunnerRegistration(Runner runner) {
  installed = runner;
}

platform::Routine SceneLeave::Run(SceneLeave leave) {
  if (UnderWay()) return AlreadyLeaving();
  // The local pointer keeps the mark alive until the leave takes it over; `current` is weak and
  // would expire at once on its own.
  auto mark = std::make_shared<const Mark>();
  current = mark;
  leave.underWay = std::move(mark);
  return installed ? installed(std::move(leave)) : LoadAtOnce(std::move(leave));
}

bool SceneLeave::UnderWay() {
  return !current.expired();
}

namespace mini_game_leaves {
namespace {
constexpr int kClawMachineNext = 12;  // the gaming room
}

SceneLeave bird_shooting::GoBack() {
  return {.target = GameManager::currentSceneToReturnTo};
}
SceneLeave bird_shooting::GoBackToSelectionScene() {
  return {.target = std::string("6-Play Ground")};
}
SceneLeave bird_shooting::ReopenScene() {
  return {.target = std::string("11. Bird Shooting Scene")};
}
SceneLeave bird_shooting::NextScene(int sceneNumber) {
  return {.target = sceneNumber};
}
SceneLeave darts::GoBackMethod() {
  return {.target = std::string(NamedScene::kGamesHub), .showAdsOnScene = SceneLeave::Ads::JustBeforeLoad};
}
SceneLeave darts::GoBackToSelectionScene() {
  return {.target = std::string(NamedScene::kGamesHub)};
}
SceneLeave fishing::GoBack() {
  // Two waits of 0.8 s make 1.6 s before the fade.
  return {.target = GameManager::sceneToReturnTo, .showAdsOnScene = SceneLeave::Ads::First, .waits = 2};
}
SceneLeave fishing::ReopenScene() {
  return {.target = std::string("13. Fishing Scene"), .waits = 2};
}
SceneLeave claw_machine::PLay() {
  return {.target = kClawMachineNext};
}
}  // namespace mini_game_leaves
