/*
 * Runs a scene change as one routine and counts the leaving routines alive. Registering Run with
 * SceneLeave lets code start it without naming LeaveScene.
 */
#include "shell/leave_scene.h"

#include "core/game_manager.h"
#include "core/named_scene.h"
#include "platform/global_reset.h"
#include "shell/loading_scene.h"
#include "shell/screen_fader.h"

namespace {
// Leaving sequences alive now; each holds one Mark.
int waysOut = 0;
platform::globals::ResetRegistration reset([] { waysOut = 0; });
const SceneLeave::RunnerRegistration runner(&LeaveScene::Run);
}  // namespace

LeaveScene::Mark::Mark() {
  ++waysOut;
}

LeaveScene::Mark::~Mark() {
  // The reset can zero the count while a Mark is still alive; without this test that Mark's end
  // would take it to -1.
  if (waysOut > 0) --waysOut;
}

bool LeaveScene::UnderWay() {
  return waysOut > 0;
}

platform::Routine LeaveScene::Run(SceneLeave leave) {
  const Mark leaving;
  if (leave.showAdsOnScene == Ads::First) ShowAdsOnScene();
  // Two waits make 1.6 s; with none the fade starts at once.
  for (int i = 0; i < leave.waits; ++i) co_await platform::waitSeconds(kWaitSeconds);
  FadeOut();
  co_await platform::waitRealSeconds(FadeSeconds());
  if (leave.showAdsOnScene == Ads::JustBeforeLoad) ShowAdsOnScene();
  if (const int* number = std::get_if<int>(&leave.target)) {
    LoadingScene::LoadScene(*number);
  } else {
    NamedScene::Load(std::get<std::string>(leave.target));
  }
}

void LeaveScene::ShowAdsOnScene() {
  if (auto* manager = GameManager::instance.get()) manager->ShowAdsOnScene();
}

void LeaveScene::FadeOut() {
  if (auto* fader = ScreenFader::instance.get()) fader->FadingDirection = 1;
}

double LeaveScene::FadeSeconds() {
  auto* fader = ScreenFader::instance.get();
  // FadingSpeed serves as a duration in seconds here, whatever its name says.
  return fader ? fader->FadingSpeed : ScreenFader::kDefaultFadingSpeed;
}
