/*
 * Runs a round of darts as a small state machine stepped by Update. While hitPressed is false the
 * crosshair drifts; HitBoard sets it and the dart in hand flies to the aim; ScoreThrow then judges
 * the throw and either calls GetReady for the next dart or ends in Won or Lost. The fronts of
 * arrow, arrowList and lives are the current dart, its indicator and the next life to lose, so the
 * lists shorten as play goes on. While resetActive is set, Update does nothing. The button
 * handlers show or hide pop-ups, reload the scene or leave it.
 */
#include "minigames/darts/dart_game_script.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/named_scene.h"
#include "core/sound_manager.h"
#include "minigames/frame/finish.h"
#include "minigames/frame/pop_up.h"
#include "minigames/frame/scene_leave.h"
#include "platform/animator.h"
#include "platform/physics/collider2d.h"
#include "platform/routine.h"
#include "platform/transform_tweens.h"
#include "platform/tween.h"
#include "platform/ui/button.h"
#include "platform/world.h"

namespace {
// Null for an empty list too; the setters below accept null, so callers can pass the result
// straight on.
platform::GameObject* first(const DartGameScript::Objects& list) {
  return list.empty() ? nullptr : list.front().get();
}
void setActive(platform::GameObject* o, bool on) {
  if (o) o->setActive(on);
}
void setInteractable(platform::GameObject* o, bool on) {
  if (auto* button = o ? o->getComponent<platform::Button>() : nullptr) button->interactable = on;
}
void setAnimator(platform::GameObject* o, bool on) {
  if (auto* animator = o ? o->getComponent<platform::Animator>() : nullptr) animator->setEnabled(on);
}
void popFront(DartGameScript::Objects& list) {
  if (!list.empty()) list.erase(list.begin());
}
float distance(const platform::Vec3& a, const platform::Vec3& b) {
  return glm::length(a - b);
}
}  // namespace

void DartGameScript::Start() {
  if (auto* music = world().find("BGMusic"))
    if (auto* source = music->getComponent<platform::AudioSource>()) {
      houseMusic_ = *source;
      // The volume is saved before it is set to 0; the other way round, OnDestroy would give back
      // silence.
      houseMusicVolume_ = source->volume();
      source->setVolume(0);
    }
  if (auto* music = world().find("Music"))
    if (auto* source = music->getComponent<platform::AudioSource>()) source->setVolume(1);
  resetActive = hitPressed = throwDart = false;
  if (auto* c = crosshair.get()) circlePreviousPosition = c->transform().position();
  setActive(first(arrow), true);
  setActive(first(arrowList), false);
  if (auto* p = StartPopup.get()) platform::tweens::scaleTo(p->transform(), 1, 1);
}

void DartGameScript::OnDestroy() {
  if (auto* source = houseMusic_.get()) source->setVolume(houseMusicVolume_);
}

void DartGameScript::Update() {
  if (resetActive) return;
  auto* cross = crosshair.get();
  if (!cross) return;
  const float dt = world().time().deltaTime;
  if (!hitPressed) {
    auto* centre = circle.get();
    if (!centre) return;
    // circlePosition is an offset from the circle, at first zero, so the crosshair begins by
    // heading for the circle itself.
    const platform::Vec3 target = centre->transform().position() + platform::Vec3(circlePosition, 0);
    // The easing below covers only a share of the remaining way, so arrival means coming within
    // kNear. A new offset is then drawn and the crosshair rests for that frame.
    if (distance(circlePreviousPosition, target) < kNear) {
      circlePosition = world().random().insideUnitCircle() * kDriftRadius;
      return;
    }
    // The share of the remaining way covered this frame: at speed 1 and a 0.02 s frame it is 2%,
    // so the crosshair slows as it nears its target. The clamp keeps a long frame from
    // overshooting.
    const float step = std::clamp(speed * dt, 0.0f, 1.0f);
    cross->transform().setPosition(circlePreviousPosition + (target - circlePreviousPosition) * step);
    circlePreviousPosition = cross->transform().position();
    return;
  }
  auto* dart = first(arrow);
  if (!dart) return;
  const platform::Vec3 aim = cross->transform().position();
  const platform::Vec3 at = dart->transform().position();
  if (!throwDart) {
    // Arrival only sets throwDart; the throw is scored on the next Update, with the dart still
    // where it stopped.
    if (distance(at, aim) < kNear) {
      throwDart = true;
      return;
    }
    dart->transform().setPosition(at + (aim - at) * std::clamp(arrowSpeed * dt, 0.0f, 1.0f));
    return;
  }
  if (distance(aim, at) < kNear) ScoreThrow();
}

// Starts a throw: hitPressed makes Update leave the drift and move the dart. The button goes dead
// until GetReady, so a throw is not restarted midway.
void DartGameScript::HitBoard() {
  hitPressed = true;
  throwDart = false;
  setAnimator(hitButton.get(), false);
  setInteractable(hitButton.get(), false);
  // Taken before the dart moves. ScoreThrow puts the next dart here after a miss, and Delay puts
  // all of them here.
  if (auto* dart = first(arrow)) previousPosition = dart->transform().position();
}

void DartGameScript::ScoreThrow() {
  auto* dart = first(arrow);
  auto* board = dartBoard.get();
  auto* collider = board ? board->getComponent<platform::CircleCollider2D>() : nullptr;
  // The collider's bounding box decides: a dart in a corner of the box outside the round board
  // still counts.
  const bool hit =
      dart && collider && collider->bounds().contains2D(platform::Vec2(dart->transform().position()));
  // Popped after the hit test, which needs the dart, and before the branches, so that an empty
  // arrow means the last dart has been thrown. The thrown dart is not deactivated and stays where
  // it landed.
  popFront(arrow);
  popFront(arrowList);
  if (hit) {
    PlayEffect(dartHitSound);
    if (arrow.empty()) return Won();
    NextDart();
    return GetReady();
  }
  PlayEffect(dartMissedSound);
  setActive(first(lives), false);
  popFront(lives);
  // Lives are checked before darts: with three darts and three lives, a third miss empties both
  // lists and is a loss. With four lives the same three misses would win.
  if (lives.empty()) return Lost();
  if (arrow.empty()) return Won();
  NextDart();
  if (auto* next = first(arrow)) next->transform().setPosition(previousPosition);
  GetReady();
}

void DartGameScript::NextDart() {
  setActive(first(arrow), true);
  setActive(first(arrowList), false);
}

// Clearing hitPressed hands Update back to the drift, which goes on from where the crosshair was
// frozen.
void DartGameScript::GetReady() {
  hitPressed = false;
  SetHitButton(true);
}

void DartGameScript::SetHitButton(bool live) {
  setAnimator(hitButton.get(), live);
  setInteractable(hitButton.get(), live);
}

void DartGameScript::Won() {
  setActive(crosshair.get(), false);
  resetActive = true;
  if (auto* hit = hitButton.get()) {
    hit->setActive(false);
    pop_up::StopPulse(*hit);
  }
  setActive(closeButton.get(), false);
  GameManager::miniGameComplete = true;
  mini_game::Vibrate();
  TaskComplete();
}

void DartGameScript::TaskComplete() {
  mini_game::FinishSignal(endSound, endPS.get());
  startRoutine(WinPresentation());
}

// Runs after the finish signal and again from RewardShown, each time with a one second pause
// before the pop-up appears.
platform::Routine DartGameScript::WinPresentation() {
  co_await platform::waitSeconds(1);
  PlayEffect(popUpSound);
  if (auto* popUp = winPopUp.get()) pop_up::PresentPanel(*popUp, kPopUpScale, {0, 1, 2});
}

void DartGameScript::Lost() {
  setActive(crosshair.get(), false);
  if (auto* hit = hitButton.get()) pop_up::StopPulse(*hit);
  setActive(closeButton.get(), false);
  mini_game::Vibrate();
  platform::Ref<DartGameScript> self = *this;
  if (auto* popUp = GameOverPopUp.get())
    pop_up::PresentPanel(*popUp, kPopUpScale, {0, 1}, [self] {
      if (auto* s = self.get()) s->resetActive = true;
    });
}

void DartGameScript::OKButton() {
  if (auto* p = StartPopup.get()) {
    platform::tweens::scaleTo(p->transform(), 0, 1);
    p->setActive(false);
  }
  setActive(hitButton.get(), true);
  setActive(closeButton.get(), true);
}

void DartGameScript::CloseButtonPressed() {
  // Both buttons go dead first, so neither can be pressed while the scene is being left.
  setInteractable(closeButton.get(), false);
  setInteractable(hitButton.get(), false);
  if (auto* hit = hitButton.get()) pop_up::StopPulse(*hit);
  resetActive = true;
  startRoutine(SceneLeave::Run(mini_game_leaves::darts::GoBackToSelectionScene()));
}

void DartGameScript::PlayAgainButtonPressed() {
  platform::Ref<DartGameScript> self = *this;
  invoke("DelayAgain", 1, [self] {
    if (auto* s = self.get()) setActive(s->winPopUp.get(), false);
    NamedScene::Load(kScene);
  });
}

void DartGameScript::ExitButtonPressed() {
  setActive(winPopUp.get(), false);
  startRoutine(SceneLeave::Run(mini_game_leaves::darts::GoBackMethod()));
}

void DartGameScript::CollectX2ButtonPressed() {
  auto* popUp = DoubleCoinPopup.get();
  auto* panel = popUp ? pop_up::Panel(*popUp) : nullptr;
  // Without a panel nothing is shown at all. Otherwise the first child is switched on, and the
  // panel's buttons 0 and 1 go live only once the panel has finished scaling.
  if (!panel) return;
  setActive(popUp->transform().child(0) ? &popUp->transform().child(0)->gameObject() : nullptr, true);
  platform::Ref<platform::GameObject> target = *panel;
  const float z = panel->transform().localScale().z;
  platform::tweens::scaleTo(panel->transform(), {1, 0.8f, z}, GameManager::gameSpeed).onComplete([target] {
    if (auto* p = target.get()) pop_up::SetButtons(*p, {0, 1}, true);
  });
}

void DartGameScript::YessBtnPressed() {
  setActive(DoubleCoinPopup.get(), false);
}

void DartGameScript::NoBtnPressed() {
  setActive(DoubleCoinPopup.get(), false);
  setActive(winPopUp.get(), false);
  startRoutine(SceneLeave::Run(mini_game_leaves::darts::GoBackMethod()));
}

void DartGameScript::RewardShown() {
  setActive(winPopUp.get(), false);
  startRoutine(WinPresentation());
}

void DartGameScript::RewardFailed() {
  if (auto* popUp = DoubleCoinPopup.get(); popUp && popUp->transform().child(0))
    popUp->transform().child(0)->gameObject().setActive(false);
  setActive(winPopUp.get(), true);
}

void DartGameScript::YessButton() {
  setActive(GameOverPopUp.get(), false);
  invoke("DelayLoad", 2, [] { NamedScene::Load(kScene); });
}

void DartGameScript::NoButton() {
  setActive(GameOverPopUp.get(), false);
  startRoutine(SceneLeave::Run(mini_game_leaves::darts::GoBackMethod()));
}

void DartGameScript::ResetDart() {
  platform::Ref<DartGameScript> self = *this;
  invoke("Delay", 2, [self] {
    if (auto* s = self.get()) s->Delay();
  });
}

// Starts a new round without reloading the scene. The lists are copied from arrowR, arrowListR and
// livesR, which play does not shorten, so this can be repeated.
void DartGameScript::Delay() {
  setActive(crosshair.get(), true);
  arrow = arrowR;
  arrowList = arrowListR;
  lives = livesR;
  // All darts go off and all indicators on before NextDart, which then shows just the first dart
  // and hides its indicator. Called earlier, it would be undone by these loops.
  for (auto& dart : arrowR) setActive(dart.get(), false);
  for (auto& dart : arrow)
    if (auto* d = dart.get()) d->transform().setPosition(previousPosition);
  for (auto& indicator : arrowList) setActive(indicator.get(), true);
  for (auto& life : lives) setActive(life.get(), true);
  NextDart();
  SetHitButton(true);
  resetActive = hitPressed = false;
  setActive(hitButton.get(), true);
  setActive(closeButton.get(), true);
  setInteractable(closeButton.get(), true);
}

void DartGameScript::PlayEffect(const platform::AudioClipRef& clip) {
  if (auto* sound = SoundManager::instance.get(); sound && clip) sound->PlayEffect(clip);
}
