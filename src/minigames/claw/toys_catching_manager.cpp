/*
 * Drives the claw as a small state machine built from flags and chained tweens. Update moves the
 * claw by hand while goLeft, goRight or goDown is set, and looks for a toy while pickItem is set.
 * A drop ends in Grab or Missed, which clear the drop flags and let tweens move the claw, each
 * step starting from the previous one's completion. Controls go off in PlayBtn and come back when
 * the claw has returned or the toy is delivered. clawPos mirrors the claw's position and must be
 * read again after a tween has moved it.
 */
#include "minigames/claw/toys_catching_manager.h"

#include <glm/geometric.hpp>

#include "ads/mob_ads_network.h"
#include "core/game_manager.h"
#include "core/sound_manager.h"
#include "minigames/frame/scene_leave.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/transform_tweens.h"
#include "platform/ui/image.h"
#include "platform/world.h"

namespace {

// Lands exactly on the target instead of passing it: from 0 to 1 in steps of 0.3 it gives 0.3,
// 0.6, 0.9 and then 1. Update relies on this to see the claw reach minY.
platform::Vec3 moveTowards(platform::Vec3 from, platform::Vec3 to, float maxStep) {
  const platform::Vec3 d = to - from;
  const float length = glm::length(d);
  if (length <= maxStep || length == 0) return to;
  return from + d / length * maxStep;
}

// The claw's children are addressed by order: 0 is the left arm, 1 the right arm and 2 the
// grabber. Reordering them in the scene breaks the arms and the grab; a missing child gives null.
platform::Transform* arm(platform::GameObject* claw, int index) {
  if (!claw || claw->transform().childCount() <= index) return nullptr;
  return claw->transform().child(index);
}

platform::Collider2D* grabber(platform::GameObject* claw) {
  auto* t = arm(claw, 2);
  return t ? t->gameObject().getComponent<platform::Collider2D>() : nullptr;
}

}  // namespace

void ToysCatchingManager::Start() {
  if (toylist.size() != toyToPick.size())
    platform::log::error("ToysCatchingManager: " + std::to_string(toylist.size()) + " shelf pictures for " +
                         std::to_string(toyToPick.size()) + " toys; a toy without a picture lights none");
  if (auto* c = claw.get()) clawPos = c->transform().position();
}

void ToysCatchingManager::Update() {
  if (GameManager::gamePaused) return;
  auto* c = claw.get();
  if (!c) return;
  // Scaled by frame time, so clawSpeed is in units per second. In the branches below steering goes
  // before dropping, so the claw sinks only while neither direction is set.
  const float step = clawSpeed * world().time().deltaTime;
  if (goRight)
    MoveClaw(moveTowards(clawPos, {maxX, c->transform().position().y, 0}, step));
  else if (goLeft)
    MoveClaw(moveTowards(clawPos, {minX, c->transform().position().y, 0}, step));
  else if (goDown)
    MoveClaw(moveTowards(clawPos, {c->transform().position().x, minY, 0}, step));

  if (pickItem) {
    if (auto* hand = grabber(c)) {
      for (int i = 0; i < int(toyToPick.size()); ++i) {
        auto* toy = toyToPick[i].get();
        auto* box = toy ? toy->getComponent<platform::Collider2D>() : nullptr;
        if (box && box->bounds().intersects2D(hand->bounds())) return Grab(i);
      }
    }
  }
  // Grabbing is looked at first: a toy touched on the very frame the claw reaches the bottom is
  // caught, not missed.
  if (goDown && !goLeft && !goRight && c->transform().position().y <= minY) Missed();
}

void ToysCatchingManager::MoveClaw(platform::Vec3 to) {
  auto* c = claw.get();
  c->transform().setPosition(to);
  clawPos = c->transform().position();
}

void ToysCatchingManager::BtnInput(const std::string& input) {
  if (GameManager::gamePaused) return;
  if (input == "right") {
    PlayMachine();
    goRight = true;
    goLeft = false;
  } else if (input == "left") {
    PlayMachine();
    goLeft = true;
    goRight = false;
  }
}

void ToysCatchingManager::BtnUp() {
  StopMachine();
  if (GameManager::gamePaused) return;
  goLeft = goRight = false;
}

void ToysCatchingManager::PlayBtn() {
  if (GameManager::gamePaused) return;
  auto* c = claw.get();
  if (!c) return;
  PlayMachine();
  SetControls(false);
  // Kept for Missed, which takes the claw back here.
  previousPos = c->transform().position();
  platform::Ref<ToysCatchingManager> self = *this;
  TurnArms(kArmOpenDegrees, [self] {
    // Set only once the arms have opened, so the claw hangs still for that half second. Both flags
    // go up together: the grabber looks for toys all the way down, not just at the bottom.
    if (auto* s = self.get()) s->goDown = s->pickItem = true;
  });
}

// Turns the arms as mirror images: 14 gives -14 on the left and 14 on the right, and 0 closes
// them. Only the right arm's tween carries the callback, so it runs once per turn.
void ToysCatchingManager::TurnArms(float degrees, std::function<void()> then) {
  auto* c = claw.get();
  if (auto* left = arm(c, 0)) platform::tweens::localRotateTo(*left, {0, 0, -degrees}, kArmSeconds);
  auto* right = arm(c, 1);
  if (!right) {
    // A claw without its right arm still drops and comes back.
    if (then) then();
    return;
  }
  platform::tweens::localRotateTo(*right, {0, 0, degrees}, kArmSeconds).onComplete(std::move(then));
}

void ToysCatchingManager::Missed() {
  // Cleared at once, or Update would call this again on the next frame while the claw is still at
  // the bottom.
  goDown = pickItem = false;
  platform::Ref<ToysCatchingManager> self = *this;
  TurnArms(0, [self] {
    auto* s = self.get();
    auto* c = s ? s->claw.get() : nullptr;
    if (!c) return;
    platform::tweens::moveTo(c->transform(), s->previousPos, kClawMoveSeconds).onComplete([self] {
      auto* s = self.get();
      auto* c = s ? s->claw.get() : nullptr;
      if (!c) return;
      s->clawPos = c->transform().position();
      s->SetControls(true);
      s->PlayMachine();
    });
  });
}

// Needs an index whose toy exists and a claw with a grabber; Update has checked both before
// calling. The index stays in use until Delivered, so toyToPick must not change while the tweens
// run.
void ToysCatchingManager::Grab(int i) {
  goDown = pickItem = false;
  auto* c = claw.get();
  platform::GameObject* toy = toyToPick[i].get();
  // As a child of the claw the toy rides up with it and needs no lifting tween of its own.
  toy->transform().setParent(&c->transform());
  auto* leftArt = arm(c, 0) ? arm(c, 0)->gameObject().getComponent<platform::SpriteRenderer>() : nullptr;
  // One above the left arm's order, so the toy is drawn in front of that arm.
  if (auto* art = toy->getComponent<platform::SpriteRenderer>(); art && leftArt)
    art->sortingOrder = leftArt->sortingOrder + 1;
  const platform::Vec3 hand = arm(c, 2)->position();
  platform::Ref<ToysCatchingManager> self = *this;
  platform::Ref<platform::GameObject> caught = *toy;
  // Three tweens run in turn: the toy to the grabber in 0.01 s, the arms closed in 0.5 s, the claw
  // up to maxY in 1 s. Delivery comes about 1.5 s after the touch.
  platform::tweens::moveTo(toy->transform(), {hand.x, hand.y, 0}, kToyToGrabberSeconds)
      .onComplete([self, caught, i] {
        auto* s = self.get();
        if (!s) return;
        s->TurnArms(0, [self, caught, i] {
          auto* s = self.get();
          auto* c = s ? s->claw.get() : nullptr;
          if (!c) return;
          const platform::Vec3 at = c->transform().position();
          platform::tweens::moveTo(c->transform(), {at.x, s->maxY, 0}, kClawMoveSeconds)
              .onComplete([self, caught, i] {
                if (auto* s = self.get()) s->Delivered(caught, i);
              });
        });
      });
}

void ToysCatchingManager::Delivered(platform::Ref<platform::GameObject> toy, int i) {
  CelebrateToy();
  StopMachine();
  if (auto* t = toy.get()) {
    t->setActive(false);
    t->transform().setParent(nullptr);
  }
  if (i < int(toylist.size())) {
    if (auto* picture = toylist[i].get())
      if (auto* art = picture->getComponent<platform::SpriteRenderer>())
        art->color = platform::Color::white();
    // Both lists lose the same index, so pictures and toys stay paired: after toy 1 of 0, 1, 2 is
    // delivered, the old 2 is at 1 in each. With fewer pictures than toys, an index past the end
    // leaves toylist alone.
    toylist.erase(toylist.begin() + i);
  }
  toyToPick.erase(toyToPick.begin() + i);
  // The lift was a tween, so clawPos still holds the height of the catch; without this the next
  // steering step would start from down there.
  if (auto* c = claw.get()) clawPos = c->transform().position();
  SetControls(true);
  if (!toyToPick.empty()) return;
  // The last toy gets a second celebration on top of its own, and the controls just switched on go
  // off again.
  CelebrateToy();
  if (auto* next = nextBtn.get()) next->setActive(true);
  if (auto* set = setBtn.get()) set->setActive(false);
  SetControls(false);
}

void ToysCatchingManager::CelebrateToy() {
  if (auto* sound = SoundManager::instance.get(); sound && taskComplete) sound->PlayEffect(taskComplete);
  if (auto* ps = completePartcile.get()) ps->play();
}

void ToysCatchingManager::Next() {
  // A second tap (or the back key) while the leave runs shows no second interstitial.
  if (SceneLeave::UnderWay()) return;
  Leave();
  if (auto* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitial();
}

void ToysCatchingManager::Leave() {
  startRoutine(SceneLeave::Run(mini_game_leaves::claw_machine::PLay()));
}

// Turns off only the images' response to taps, so the buttons stay visible during a drop.
void ToysCatchingManager::SetControls(bool live) {
  for (auto* ref : {&leftBtn, &rightBtn, &play})
    if (auto* o = ref->get())
      if (auto* image = o->getComponent<platform::Image>()) image->raycastTarget = live;
}

// Play's image answers for all three buttons, since SetControls switches them together. Without
// that image the answer is false.
bool ToysCatchingManager::ControlsLive() const {
  auto* o = play.get();
  auto* image = o ? o->getComponent<platform::Image>() : nullptr;
  return image && image->raycastTarget;
}

void ToysCatchingManager::PlayMachine() {
  if (auto* source = tosCatching.get()) source->play();
}

void ToysCatchingManager::StopMachine() {
  if (auto* source = tosCatching.get()) source->stop();
}
