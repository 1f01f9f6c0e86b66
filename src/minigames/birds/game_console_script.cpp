/*
 * Runs a timed shooting round from intro to exit. Intro texts chain through fade callbacks into
 * StartPlay, which launches the clock routine and sets gameStart, the flag that lets Update and
 * FixedUpdate work. Update turns input into dirX and dirY, and FixedUpdate hands them to the aim's
 * body. A hit goes through DestroyBird and UpdateScore, which either schedules the next shot or
 * calls Won; the clock running out calls GameOver. Both endings stop the routines, and every way
 * out of the scene passes through LeaveBy.
 */
#include "minigames/birds/game_console_script.h"

#include <algorithm>

#include "ads/mob_ads_network.h"
#include "core/enable_disable_items.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "minigames/frame/finish.h"
#include "minigames/frame/pop_up.h"
#include "minigames/frame/scene_leave.h"
#include "platform/camera.h"
#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/transform_tweens.h"
#include "platform/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "platform/ui/virtual_controls.h"
#include "platform/world.h"

namespace {
// Accepts null, so callers can pass a Ref's get() without checking it first.
void setActive(platform::GameObject* o, bool on) {
  if (o) o->setActive(on);
}
void setText(platform::GameObject* o, const std::string& s) {
  if (auto* t = o ? o->getComponent<platform::Text>() : nullptr) t->text = s;
}
// The game-over pop-up's replay and leave buttons (panel children 1 and 2).
const std::vector<int> kPopUpButtons{1, 2};
}  // namespace

std::string GameConsoleScript::ClockText(int minute, int seconds) {
  return std::to_string(minute) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

void GameConsoleScript::Start() {
  world().input().setMultiTouchEnabled(true);
  gameover = gameStart = stopShoot = false;
  if (maxMinute < 1) {
    platform::log::error("GameConsoleScript: maxMinute " + std::to_string(maxMinute) +
                         " is below 1; the clock runs one minute");
    maxMinute = 1;
  }
  if (maxScore % kPointsPerBird != 0)
    platform::log::error("GameConsoleScript: maxScore " + std::to_string(maxScore) +
                         " is not a multiple of 10; reaching it or more wins");
  score = 0;
  timeCount = 60;
  minute = maxMinute;
  ShowClock(ClockText(minute, 0));
  ShowScore();
  SetJoystick(false);
  if (textToShow.empty()) {
    platform::log::error("GameConsoleScript: no intro text; play starts at once");
    return StartPlay();
  }
  NextIntroText();
}

// Shows the first text, removes it from the list and calls itself again when its fade ends, so
// textToShow is used up as the intro runs. An empty list or a missing label goes straight to play.
void GameConsoleScript::NextIntroText() {
  auto* label = text.get() ? text->getComponent<platform::Text>() : nullptr;
  if (textToShow.empty() || !label) return StartPlay();
  label->text = textToShow.front();
  textToShow.erase(textToShow.begin());
  platform::Ref<GameConsoleScript> self = *this;
  mini_game::FadeTextCycle(*this, *label, [self] {
    if (auto* s = self.get()) s->NextIntroText();
  });
}

void GameConsoleScript::StartPlay() {
  SetJoystick(true);
  if (auto* aim = aimObject.get()) aim->gameObject().setActive(true);
  GameManager::gamePaused = false;
  // Start left 60 and maxMinute here, shown as "1:00" for one minute. Lowering both at once makes
  // the clock read "0:59" as play begins; from then on minute counts the full minutes left after
  // the current one.
  --timeCount;
  --minute;
  ShowClock(ClockText(minute, timeCount));
  startRoutine(Clock());
  gameStart = true;
}

// Waits before each tick, because StartPlay has already shown the first lowered second. timerSpeed
// is the number of seconds between ticks, so a larger value makes a slower clock.
platform::Routine GameConsoleScript::Clock() {
  do co_await platform::waitSeconds(timerSpeed);
  while (!Tick());
}

// With two minutes the clock goes from "1:01" to "1:00"; that tick then lowers minute to 0 and
// reloads 60, so the next one reads "0:59". The 60 itself is not shown. At "0:00" no minute is
// left and the game ends.
bool GameConsoleScript::Tick() {
  --timeCount;
  ShowClock(ClockText(minute, timeCount));
  if (timeCount > 0) return false;
  if (minute == 0) {
    GameOver();
    return true;
  }
  --minute;
  timeCount = 60;
  return false;
}

void GameConsoleScript::Update() {
  if (GameManager::gamePaused || !gameStart) return;
  const platform::Vec2 steer = Steering();
  dirX = steer.x;
  dirY = steer.y;
  if (world().input().buttonDown("Shoot") && !stopShoot) Shoot();
}

platform::Vec2 GameConsoleScript::Steering() const {
  auto& input = world().input();
  const platform::Vec2 stick{input.axis("Horizontal"), input.axis("Vertical")};
  if (stick != platform::Vec2{0, 0}) return stick * moveSpeed;
  // No stick: a finger held on the sky (not on a control) pulls the aim to it, arriving without
  // overshooting it.
  auto* aim = aimObject.get();
  auto* camera = platform::Camera::main(world());
  if (!aim || !camera) return {0, 0};
  for (int i = 0; i < input.touchCount(); ++i) {
    const platform::Touch touch = input.touch(i);
    if (touch.phase == platform::TouchPhase::Ended || touch.phase == platform::TouchPhase::Canceled ||
        world().eventSystem().isPointerOverGameObject(touch.fingerId))
      continue;
    const platform::Vec2 to = platform::Vec2(camera->screenToWorldPoint({touch.position, 0})) -
                              platform::Vec2(aim->gameObject().transform().position());
    const float distance = glm::length(to);
    // Also keeps the division below away from a zero distance.
    if (distance < 1e-4f) return {0, 0};
    // The second limit is the speed that covers the remaining distance in exactly one physics
    // step. With a step of 0.02 s and 0.05 units to go it gives 2.5, below the default moveSpeed
    // of 5, so the aim lands on the finger.
    return to / distance * std::min(moveSpeed, distance / platform::Time::kFixedDelta);
  }
  return {0, 0};
}

// One shot takes at most one bird: the first in list order whose collider bounds contain the aim's
// position. A miss still plays the gun sound but leaves stopShoot false, so the player can fire
// again at once.
void GameConsoleScript::Shoot() {
  PlayEffect(gunSound);
  auto* aim = aimObject.get();
  if (!aim) return;
  const platform::Vec3 at = aim->gameObject().transform().position();
  for (auto& ref : clouds) {
    platform::GameObject* bird = ref.get();
    // A bird switched off (the game is being left) is out of play.
    if (!bird || !bird->activeInHierarchy()) continue;
    auto* collider = bird->getComponent<platform::Collider2D>();
    if (!collider || !collider->bounds().contains2D(platform::Vec2(at))) continue;
    stopShoot = true;
    if (auto* ps = hitPS.get()) {
      ps->gameObject().transform().setPosition(at);
      ps->play();
    }
    // The name has to be read before DestroyBird below. The sound itself is delayed and needs only
    // this script, not the bird.
    if (bird->name == "Duck") {
      platform::Ref<GameConsoleScript> self = *this;
      invoke("DelayDuckSound", kDuckSoundDelay, [self] {
        if (auto* s = self.get()) s->DelayDuckSound();
      });
    }
    // DestroyBird erases an entry from clouds, the vector this loop is walking, so the method must
    // return here; another pass would use an invalid iterator.
    DestroyBird(*bird);
    return UpdateScore();
  }
}

void GameConsoleScript::FixedUpdate() {
  if (GameManager::gamePaused || !gameStart) return;
  auto* aim = aimObject.get();
  if (!aim) return;
  auto& t = aim->gameObject().transform();
  const platform::Vec3 p = t.position();
  // The clamp comes before the new velocity, so a step that carries the aim past an edge is pulled
  // back on the next one.
  t.setPosition({std::clamp(p.x, minAimX, maxAimX), std::clamp(p.y, minAimY, maxAimY), 0});
  aim->setVelocity({dirX, dirY});
}

void GameConsoleScript::UpdateScore() {
  score += kPointsPerBird;
  ShowScore();
  // With the defaults the tenth bird brings 100, which is not below maxScore, and the game is won.
  // No ResumeShoot is scheduled in that case, so shooting stays blocked.
  if (score < maxScore) {
    platform::Ref<GameConsoleScript> self = *this;
    invoke("ResumeShoot", delayTimeForNextShoot, [self] {
      if (auto* s = self.get()) s->ResumeShoot();
    });
    return;
  }
  if (!gameover) Won();
}

void GameConsoleScript::Won() {
  // Stops the clock, which could otherwise run out behind the win pop-up and call GameOver.
  // gameover stays false on a win, so Over() reports only a lost game.
  stopAllRoutines();
  gameStart = false;
  setActive(backButton.get(), false);
  if (auto* aim = aimObject.get()) aim->gameObject().setActive(false);
  TaskComplete();
  mini_game::Vibrate();
  setActive(joystickParent.get(), false);
  setActive(shootButton.get(), false);
  setActive(winPopUp.get(), true);
  if (auto* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitial();
}

void GameConsoleScript::GameOver() {
  PlayEffect(gameoverSound);
  SetJoystick(false);
  gameover = true;
  gameStart = false;
  // The birds are switched off but stay in clouds; Shoot skips inactive ones.
  BirdsOff();
  stopAllRoutines();
  setActive(backButton.get(), false);
  setActive(joystickParent.get(), false);
  setActive(shootButton.get(), false);
  if (auto* popUp = gameoverPopUp.get())
    pop_up::Present({.shown = popUp, .grows = popUp, .buttons = kPopUpButtons});
}

void GameConsoleScript::DestroyBird(platform::GameObject& temp) {
  // The entry is found by address and removed before the object is destroyed, so clouds keeps no
  // reference to a dead bird.
  std::erase_if(clouds, [&temp](const platform::Ref<platform::GameObject>& b) { return b.get() == &temp; });
  world().destroy(temp);
}

void GameConsoleScript::TaskComplete() {
  mini_game::FinishSignal(endSound, endPS.get());
}

void GameConsoleScript::ResumeShoot() {
  stopShoot = false;
}

void GameConsoleScript::DelayDuckSound() {
  PlayEffect(pigeonSound);
}

void GameConsoleScript::BackButtonPressed() {
  if (SceneLeave::UnderWay()) return;
  PlayEffect(clickSound);
  BirdsOff();
  gameStart = true;
  // Must come before Leave, which starts its own routine on this object; stopping routines
  // afterwards would cancel the leave.
  stopAllRoutines();
  if (auto* back = backButton.get()) {
    if (auto* button = back->getComponent<platform::Button>()) button->interactable = false;
    if (auto* image = back->getComponent<platform::Image>())
      platform::tweens::fadeTo(*image, 0, GameManager::gameSpeed);
  }
  Leave();
}

// True replays the scene, with sceneRepeated set before it reopens; false leaves by the same route
// as the back button.
void GameConsoleScript::GameoverPopUpButtonPressed(bool pressed) {
  PlayEffect(uIClickSound);
  setActive(gameoverPopUp.get(), false);
  setActive(shootButton.get(), false);
  if (auto* popUp = gameoverPopUp.get()) pop_up::Dismiss(*popUp, kPopUpButtons, {kPopUpButtons.front()});
  if (!pressed) return Leave();
  GameManager::sceneRepeated = true;
  LeaveBy(mini_game_leaves::bird_shooting::ReopenScene());
}

void GameConsoleScript::SceneChanger(int sceneNumber) {
  if (auto* items = EnableDisableItems::instance.get()) items->DisableInteractiveItems();
  if (auto* sound = SoundManager::instance.get()) PlayEffect(sound->buttonClick);
  if (auto* image = gameObject().getComponent<platform::Image>()) {
    const float flash = GameManager::gameSpeed - 0.35f;
    platform::Ref<platform::Image> target = *image;
    // Fades to a translucent grey and then to white, each taking the flash time: with a gameSpeed
    // of 1 that is 0.65 s each way. The image is held by a Ref and checked again before the second
    // fade.
    platform::tweens::colorTo(*image, {0.8f, 0.8f, 0.8f, 0.5f}, flash).onComplete([target, flash] {
      if (auto* i = target.get()) platform::tweens::colorTo(*i, platform::Color::white(), flash);
    });
  }
  if (auto* manager = GameManager::instance.get()) manager->ShowAdsOnScene();
  LeaveBy(mini_game_leaves::bird_shooting::NextScene(sceneNumber));
}

void GameConsoleScript::Leave() {
  LeaveBy(GameManager::cameFromSelectionScene ? mini_game_leaves::bird_shooting::GoBackToSelectionScene()
                                              : mini_game_leaves::bird_shooting::GoBack());
}

void GameConsoleScript::LeaveBy(SceneLeave leave) {
  startRoutine(SceneLeave::Run(std::move(leave)));
}

// Switches only whether the stick is in use; showing or hiding it is done through joystickParent.
void GameConsoleScript::SetJoystick(bool live) {
  if (auto* stick = joyStick.get() ? joyStick->getComponent<platform::VirtualJoystick>() : nullptr)
    stick->useJoyStick = live;
}

void GameConsoleScript::BirdsOff() {
  for (auto& bird : clouds) setActive(bird.get(), false);
}

void GameConsoleScript::ShowClock(const std::string& clock) {
  setText(timer.get(), clock);
}

void GameConsoleScript::ShowScore() {
  setText(scoreText.get(), std::to_string(score) + "/" + std::to_string(maxScore));
}

// Without a sound manager or a clip the effect is skipped silently, so callers need no checks.
void GameConsoleScript::PlayEffect(const platform::AudioClipRef& clip) {
  if (auto* sound = SoundManager::instance.get(); sound && clip) sound->PlayEffect(clip);
}
