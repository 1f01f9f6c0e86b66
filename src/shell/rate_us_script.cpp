/*
 * Prompts for a rating after a countdown of starts and holds the room while the prompt is up.
 * ShowRateUsPopUp sets the pause and fades in the dimming layer; the end of that fade opens the
 * pop-up and stops time. Either answer restarts time and calls HideRateUs. The flags stoppedTime,
 * showing and holdsRoom record what was taken, so that only that is given back.
 */
#include "shell/rate_us_script.h"

#include "ads/store_link.h"
#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "platform/app_services.h"
#include "platform/game_object.h"
#include "platform/global_reset.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "platform/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "platform/world.h"
#include "shell/leave_scene.h"
#include "ui/parental_gate.h"
#include "world/character_bar_controller.h"

namespace {

platform::globals::ResetRegistration reset([] {
  RateUsScript::instance.reset();
  RateUsScript::iterationCounter = RateUsScript::kDefaultCountdown;
});

constexpr float kDelaySeconds = 1.55f;
constexpr float kDimSeconds = 0.5f;
constexpr platform::Color kDimmed{1, 1, 1, 0.5f};
constexpr platform::Color kClear{1, 1, 1, 0};

}  // namespace

void RateUsScript::Awake() {
  instance = this;
}

void RateUsScript::Start() {
  if (!blackTexture || !rateUsPopUp)
    platform::log::error("RateUsScript on '" + gameObject().path() + "' lacks its dimming layer or pop-up");
  if (!isCounterBased) return;
  // With 2 left, two starts pass quietly and the third tries to prompt. The counter then stays at
  // 0, so a prompt that was held back is tried again at the next start.
  if (iterationCounter > 0) {
    --iterationCounter;
  } else if (waitForFewMoments) {
    invoke("ShowRateUsPopUp", kDelaySeconds, [this] { ShowRateUsPopUp(); });
  } else {
    ShowRateUsPopUp();
  }
}

void RateUsScript::OnDestroy() {
  if (stoppedTime) startTime();
  // gamePaused is static and would stay true in the next scene if this object went while the
  // prompt was up.
  if (showing) GameManager::gamePaused = false;
}

void RateUsScript::ShowRateUsPopUp() {
  if (world().settings().getInt(kRatedKey) != 0) return;
  if (world().app().reachability() == platform::Reachability::NotReachable) return;
  if (LeaveScene::UnderWay()) {
    platform::log::info("RateUsScript: the scene is being left, no prompt");
    return;
  }
  platform::Image* dim = blackTexture.get();
  if (!dim) return;
  dim->raycastTarget = true;
  showing = true;
  GameManager::gamePaused = true;
  // A repeated call must not disable the items twice, since HideRateUs enables them only once.
  if (!holdsRoom)
    if (EnableDisableItems* items = EnableDisableItems::instance.get()) {
      items->DisableInteractiveItems();
      holdsRoom = true;
    }
  platform::Ref<RateUsScript> self = this;
  // This object may be gone when the fade ends, so the callback goes through the Ref before
  // touching the pop-up or the time scale.
  platform::tweens::colorTo(*dim, kDimmed, kDimSeconds).onComplete([self] {
    RateUsScript* me = self.get();
    if (!me) return;
    if (platform::GameObject* popUp = me->rateUsPopUp.get()) popUp->setActive(true);
    me->stopTime();
  });
}

void RateUsScript::stopTime() {
  world().time().timeScale = 0;
  stoppedTime = true;
}

void RateUsScript::startTime() {
  world().time().timeScale = 1;
  stoppedTime = false;
}

void RateUsScript::rateUsButton() {
  platform::Ref<RateUsScript> self = this;
  // If the gate is failed or closed, rate does not run and the prompt stays up with time still
  // stopped.
  ParentalGate::Guard(world(), [self] {
    if (RateUsScript* me = self.get()) me->rate();
  });
}

void RateUsScript::rate() {
  startTime();
  // Only a store page that actually opened counts as rated; otherwise the prompt comes back later.
  if (world().app().openUrl(StoreDetailsLink(rateUsLink))) world().settings().setInt(kRatedKey, 1);
  HideRateUs();
}

void RateUsScript::WillRateUsLaterButton() {
  startTime();
  // Set to 3, this lets three more counted starts pass before the fourth tries again.
  iterationCounter = afterHowMuchIteration;
  HideRateUs();
}

void RateUsScript::HideRateUs() {
  if (platform::Image* dim = blackTexture.get()) {
    dim->raycastTarget = false;
    platform::tweens::colorTo(*dim, kClear, kDimSeconds);
  }
  if (platform::GameObject* popUp = rateUsPopUp.get()) popUp->setActive(false);
  if (holdsRoom)
    if (EnableDisableItems* items = EnableDisableItems::instance.get()) items->EnableInteractiveItems();
  holdsRoom = false;
  if (hasCharacterButton)
    if (CharacterBarController* bar = CharacterBarController::instance.get())
      if (platform::Transform* panel = bar->characterPanelTransform.get())
        if (auto* image = panel->gameObject().getComponent<platform::Image>())
          image->color = platform::Color::white();
  showing = false;
  GameManager::gamePaused = false;
}
