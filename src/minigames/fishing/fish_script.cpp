/*
 * Turns pointer input into dragging the rod and carries a catch through to the end of the game.
 * Update picks one touch handler a frame; OnTouchMoved looks for a surfaced fish at the hook and
 * calls Catch, whose flight tween ends in Landed. That either allows the next grab or, with a full
 * bar, leads through OnGameComplete to the win pop-up. stop refuses new grabs from the moment the
 * rod is taken until it is let go or a catch that leaves the bar short has landed. selectedItem is
 * set only while the rod is held.
 */
#include "minigames/fishing/fish_script.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/named_scene.h"
#include "core/sound_manager.h"
#include "minigames/fishing/fish_movement.h"
#include "minigames/frame/finish.h"
#include "minigames/frame/pop_up.h"
#include "minigames/frame/scene_leave.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics/collider2d.h"
#include "platform/render_tweens.h"
#include "platform/sprite_renderer.h"
#include "platform/transform_tweens.h"
#include "platform/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "platform/world.h"

namespace {
// The win pop-up's panel buttons: play again and the two ways back.
const std::vector<int> kPopUpButtons{1, 2, 3};

void setActive(platform::GameObject* o, bool on) {
  if (o) o->setActive(on);
}
void setAnimator(platform::GameObject* o, bool on) {
  if (auto* animator = o ? o->getComponent<platform::Animator>() : nullptr) animator->setEnabled(on);
}
void setLayer(platform::GameObject& o, const std::string& layer) {
  for (auto* r : o.getComponentsInChildren<platform::SpriteRenderer>(true)) r->sortingLayerName = layer;
}
void playEffect(const platform::AudioClipRef& clip) {
  if (auto* sound = SoundManager::instance.get(); sound && clip) sound->PlayEffect(clip);
}
platform::Collider2D* hookOf(platform::GameObject& rod) {
  auto* hook = rod.transform().child(0);
  return hook ? hook->gameObject().getComponent<platform::BoxCollider2D>() : nullptr;
}
template <typename T>
T* componentOf(const platform::Ref<platform::GameObject>& o) {
  return o.get() ? o->getComponent<T>() : nullptr;
}
}  // namespace

void FishScript::Start() {
  if (auto* camera = platform::Camera::main(world())) camera->setAspect(GameManager::cameraAspect);
  world().input().setMultiTouchEnabled(false);
  stop = false;
}

void FishScript::Update() {
  auto& input = world().input();
  if (input.mouseButtonDown(0))
    OnTouchBegin();
  else if (input.mouseButtonUp(0))
    OnTouchEnded();
  else if (input.mouseButton(0))
    OnTouchMoved();
}

platform::Vec3 FishScript::PointerInWorld() const {
  auto* camera = platform::Camera::main(world());
  // With no camera the last known point is used. Otherwise z is zeroed, so the dragged rod stays
  // in the z = 0 plane.
  if (!camera) return location;
  platform::Vec3 at = camera->screenToWorldPoint(world().input().mousePosition());
  at.z = 0;
  return at;
}

void FishScript::OnTouchBegin() {
  location = PointerInWorld();
  auto* r = rod.get();
  auto* grip = r ? r->getComponent<platform::Collider2D>() : nullptr;
  if (stop || !grip || !grip->bounds().contains2D(platform::Vec2(location))) return;
  stop = true;
  selectedItem = *r;
  if (auto* sound = SoundManager::instance.get()) playEffect(sound->buttonClick);
  // The animator goes off before the rotation is reset, as it could otherwise write its own pose
  // over the drag.
  setAnimator(r, false);
  r->transform().setRotation(platform::kIdentityQuat);
  setLayer(*r, "Drag_Layer");
  // Both a release and a catch send the rod back here.
  previousPosition = r->transform().position();
}

void FishScript::OnTouchEnded() {
  auto* r = selectedItem.get();
  // Empty after a catch, so lifting the finger then does not clear stop while the fish is still in
  // flight.
  if (!r) return;
  r->transform().setPosition(previousPosition);
  setLayer(*r, "Default_Layer");
  setAnimator(r, true);
  selectedItem = {};
  stop = false;
}

void FishScript::OnTouchMoved() {
  auto* r = selectedItem.get();
  if (!r) return;
  location = PointerInWorld();
  r->transform().setPosition(location);
  if (r->name != "rod") return;
  auto* hook = hookOf(*r);
  if (!hook) return;
  const platform::Bounds hookBounds = hook->bounds();
  for (auto& ref : fishes) {
    platform::GameObject* fish = ref.get();
    auto* body = fish ? fish->getComponent<platform::Collider2D>() : nullptr;
    auto* movement = fish ? fish->getComponent<FishMovement>() : nullptr;
    // The first match ends the search, so a drag catches one fish at most.
    if (body && movement && movement->isFishUp && body->bounds().intersects2D(hookBounds))
      return Catch(*fish);
  }
}

void FishScript::Catch(platform::GameObject& fish) {
  // Ends the drag first, so the pointer no longer moves the rod while the tween takes it back.
  selectedItem = {};
  if (auto* movement = fish.getComponent<FishMovement>()) {
    movement->isFishUp = false;
    movement->stopMovement = true;
    // A fish that is up already has its dive waiting; stopping that routine keeps it in the
    // surfaced pose during the flight.
    movement->StopTimer();
  }
  if (auto* r = rod.get()) platform::tweens::moveTo(r->transform(), previousPosition, GameManager::gameSpeed);
  playEffect(fishCatchingSound);
  const platform::Vec3 at = fish.transform().position();
  if (auto* ps = completePS.get()) {
    ps->gameObject().transform().setPosition(at);
    ps->play();
  }

  auto* fill = componentOf<platform::Image>(imageBarFill);
  // Counts from the fill shown now: with 0.2 a catch, 0.4 becomes 0.6, and a catch at 0.8 reaches
  // 1 and is full. Without a fill image the count starts from 0 at each catch.
  const float progress = (fill ? fill->fillAmount : 0) + addingValue;
  const bool full = progress >= kFull;
  if (full) setActive(backButton.get(), false);
  if (fill)
    platform::tweens::fillAmountTo(*fill, full ? 1 : std::clamp(progress, 0.0f, 1.0f),
                                   GameManager::gameSpeed);
  if (auto* bar = componentOf<platform::Slider>(slider))
    platform::tweens::valueTo(*bar, full ? 1 : progress, GameManager::gameSpeed);

  // The slot gets its sprite while the fish is in flight; Landed then shows the slot and drops it
  // from the list. The kind is the first fishesSprite entry with the fish's tag, and with no match
  // the slot keeps the sprite it has.
  auto* slot = fishesInBucket.empty() ? nullptr : fishesInBucket.front().get();
  for (auto& ref : fishesSprite) {
    auto* kind = ref.get();
    if (!kind || kind->tag != fish.tag) continue;
    auto* from = kind->getComponent<platform::SpriteRenderer>();
    auto* to = slot ? slot->getComponent<platform::SpriteRenderer>() : nullptr;
    if (from && to) to->sprite = from->sprite;
    break;
  }

  setLayer(fish, "Drag_Layer");
  // Without a bucket the fish is tweened to its own place, so that Landed still runs.
  const platform::Vec3 bucket = fishBucket.get() ? fishBucket->transform().position() : at;
  platform::Ref<FishScript> self = *this;
  platform::Ref<platform::GameObject> caught = fish;
  platform::tweens::moveTo(fish.transform(), bucket, GameManager::gameSpeed).onComplete([self, caught, full] {
    if (auto* s = self.get()) s->Landed(caught, full);
  });
}

void FishScript::Landed(platform::Ref<platform::GameObject> caught, bool full) {
  if (auto* fish = caught.get()) {
    // Child 1 is the surfaced pose, the one on view at a catch. Without its sprite there is
    // nothing to fade, and the fish is hidden at once.
    auto* up = fish->transform().child(1);
    auto* sprite = up ? up->gameObject().getComponent<platform::SpriteRenderer>() : nullptr;
    auto away = [caught] {
      if (auto* f = caught.get()) {
        setLayer(*f, "Default_Layer");
        f->setActive(false);
      }
    };
    if (sprite)
      platform::tweens::fadeTo(*sprite, 0, GameManager::gameSpeed).onComplete(away);
    else
      away();
  }
  if (!fishesInBucket.empty()) {
    setActive(fishesInBucket.front().get(), true);
    fishesInBucket.erase(fishesInBucket.begin());
  }
  // Taken out only now; during the flight its cleared isFishUp keeps it from being caught again.
  std::erase_if(fishes,
                [&](const platform::Ref<platform::GameObject>& f) { return f.get() == caught.get(); });
  // A full bar leaves stop set, so the rod cannot be grabbed during the finish.
  if (!full) {
    stop = false;
    setAnimator(rod.get(), true);
    return;
  }
  setActive(backButton.get(), false);
  setActive(scoreBar.get(), false);
  mini_game::FinishSignal(endSound, endPS.get());
  platform::Ref<FishScript> self = *this;
  invoke("OnGameComplete", kCompleteDelay, [self] {
    if (auto* s = self.get()) s->OnGameComplete();
  });
}

void FishScript::OnGameComplete() {
  // A game started from the drop-down menu reports its win through a separate flag. The start flag
  // is used up here, so it does not count for a later game.
  if (GameManager::cameFromDropDownMenu) {
    GameManager::cameFromDropDownMenu = false;
    GameManager::miniGameCompleteFromDropDownMenu = true;
  } else {
    GameManager::miniGameComplete = true;
  }
  mini_game::Vibrate();
  auto* text = componentOf<platform::Text>(cheerText);
  // With no text or no cheers the pop-up comes at once, so the win does not depend on them.
  if (!text || cheerTextToShow.empty()) return ToWinPopUp();
  text->text = cheerTextToShow[world().random().range(0, int(cheerTextToShow.size()))];
  platform::Ref<FishScript> self = *this;
  mini_game::FadeTextCycle(*this, *text, [self] {
    if (auto* s = self.get()) s->ToWinPopUp();
  });
}

void FishScript::ToWinPopUp() {
  if (auto* popUp = winPopUp.get())
    pop_up::Present({.shown = popUp, .grows = popUp, .scale = 1, .buttons = kPopUpButtons});
}

void FishScript::WinPopUpButtonPressed(bool) {
  Leave(false);
}

void FishScript::RetryButtonPressed() {
  Leave(true);
}

void FishScript::Leave(bool again) {
  // Checked before the pop-up is dismissed, so a second press during a leave changes nothing.
  if (SceneLeave::UnderWay()) return;
  if (auto* popUp = winPopUp.get()) pop_up::Dismiss(*popUp, kPopUpButtons, kPopUpButtons);
  if (again) return startRoutine(SceneLeave::Run(mini_game_leaves::fishing::ReopenScene()));
  SceneLeave back = mini_game_leaves::fishing::GoBack();
  if (GameManager::cameFromSelectionScene) back.target = std::string(NamedScene::kGamesHub);
  startRoutine(SceneLeave::Run(back));
}

void FishScript::BackButtonPressed() {
  if (auto* button = componentOf<platform::Button>(backButton)) button->interactable = false;
  setActive(backButton.get(), false);
  stop = true;
  setAnimator(rod.get(), false);
  Leave(false);
}
