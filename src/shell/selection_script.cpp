/*
 * Runs the one-time scroll of the place list and the way out to a chosen place. Start reads the
 * settings key: 0 starts MoveScroll, which starts itself again for each further step, and other
 * values unlock the buttons at once. LevelSelection locks the screen's buttons and hands the
 * chosen number to LeaveScene::Run.
 */
#include "shell/selection_script.h"

#include "core/sound_manager.h"
#include "platform/log.h"
#include "platform/transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/world.h"
#include "shell/leave_scene.h"
#include "shell/object_switches.h"

namespace {
// Steps of one hundredth add up with rounding errors; the end counts as reached within this.
constexpr float kEndTolerance = 1e-4f;
}  // namespace

void Selection_Script::Start() {
  if (world().settings().getInt(kScrollKey) == 0)
    startRoutine(MoveScroll());
  else
    MakeButtonsInteractable();
}

platform::Routine Selection_Script::MoveScroll() {
  co_await platform::waitSeconds(0.01);
  platform::GameObject* view = scroll.get();
  platform::Scrollbar* bar = nullptr;
  if (view && view->transform().childCount() > 1)
    bar = view->transform().child(1)->gameObject().getComponent<platform::Scrollbar>();
  if (!bar) {
    // Without a bar to drive the screen would stay locked for good.
    platform::log::error("Selection_Script: the scroll view has no scroll bar on its second child");
    MakeButtonsInteractable();
    co_return;
  }
  // From 0, a hundred steps of 0.01 bring the bar to about 1, and the tolerance below accepts a
  // sum such as 0.99999.
  bar->setValue(bar->value() + kScrollStep);
  if (bar->value() >= 1 - kEndTolerance) {
    bar->setValue(0);
    MakeButtonsInteractable();
    // Written only after the full run, so a scroll cut short by leaving the screen plays again
    // next time.
    world().settings().setInt(kScrollKey, 1);
  } else {
    startRoutine(MoveScroll());
  }
}

void Selection_Script::LevelSelection(int index) {
  if (auto* sound = SoundManager::instance.get())
    if (auto* source = sound->effectSource.get(); source && levelSelection)
      source->playOneShot(levelSelection);
  object_switches::setActive(settingBtn, false);
  // Disabled before the way out starts, so a second press on a place does not start another one.
  for (auto& handler : levelHandler) object_switches::setButtonEnabled(handler, false);
  LeaveScene::ShowAdsOnScene();
  LeaveScene::FadeOut();
  startRoutine(GoBackToSelectionScene(index));
}

platform::Routine Selection_Script::GoBackToSelectionScene(int index) {
  return LeaveScene::Run({.target = index});
}

void Selection_Script::MakeButtonsInteractable() {
  for (auto& item : interactableObj) object_switches::setButtonInteractable(item, true);
}
