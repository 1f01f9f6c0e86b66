/*
 * Decides where a character ends up when it is let go, and keeps its emoji controls, body areas
 * and clothes. InteractedWith restores the room state and starts SearchDrop, in which dropMeets
 * judges a collider, placeInto seats the character in an area and dropOnGround leaves it on the
 * floor. ResetMyCharacter puts it back where it was picked up, in the bar or in the room with one
 * more try. Of the two ways into the bar, intoBar also parents and places the character, while
 * ResetToCharacterBar leaves that to its caller.
 */
#include "world/character_manager.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/names.h"
#include "core/sound_manager.h"
#include "platform/animation_operations.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/sprite_renderer.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "world/attacher_objects.h"
#include "world/character_bar_controller.h"
#include "world/item_mover.h"
#include "world/placing_object_data.h"
#include "world/sort_order_manager.h"

using platform::Ref;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;

namespace {
// Animation events find the method by this string, so it has to stay the same as the event name in
// the clips.
platform::AnimationOperationRegistration<CharacterManager> animatorEvents(
    "ResetMyAnimatorEventValues", &CharacterManager::ResetMyAnimatorEventValues);

// Characters are picked up from the bar, which lies lower than any room floor.
constexpr float kBarBelowY = -5;

Vec2 xy(const Vec3& v) {
  return {v.x, v.y};
}

// Everything resting in an area: on its placing points, or put straight into it.
std::vector<Interactable*> heldIn(const Transform* area) {
  std::vector<Interactable*> out;
  if (!area) return out;
  auto collect = [&out](const Transform& parent) {
    for (Transform* child : parent.children())
      if (auto* item = child->gameObject().getComponent<Interactable>()) out.push_back(item);
  };
  if (auto* data = area->gameObject().getComponent<PlacingObjectData>())
    for (const auto& point : data->arrayOfPoints)
      if (const Transform* p = point.get()) collect(*p);
  collect(*area);
  return out;
}

// A character's position is its feet. The look around them reaches a little past the floor's edges;
// feet off the side or below the bottom of the floor stand outside the room, so only a floor under
// or just below the feet holds the character there.
bool standsOn(const platform::Collider2D& ground, const Vec3& feet) {
  // With a floor from x -10 to 10 and its bottom at y -4, feet at (10.3, -3) or (0, -4.2) are
  // refused. The top is not tested, so feet above the floor still pass.
  const platform::Bounds b = ground.bounds();
  return feet.x >= b.min().x && feet.x <= b.max().x && feet.y >= b.min().y;
}

void playFirstClipOf(platform::Animator* animator,
                     const std::shared_ptr<const platform::AnimationClip>& clip) {
  if (animator && clip) animator->play(clip->name);
}
}  // namespace

void CharacterManager::Start() {
  screenHeightFromCenter = world().screen().height * 0.5f;
  Interactable::Start();
  if (AutoGetParts) {
    for (auto* t : gameObject().getComponentsInChildren<Transform>(false)) {
      // A hand is the first child of an arm part with one of these exact names, left in slot 0 and
      // right in slot 1; parts without children are skipped because child(0) is read.
      if (t->childCount() == 0) continue;
      if (t->gameObject().name == "LeftArm_3") arrayOfHands[0] = t->child(0);
      if (t->gameObject().name == "RightArm_3") arrayOfHands[1] = t->child(0);
    }
  }
  arrayOfBodyParts.clear();
  for (auto* area : gameObject().getComponentsInChildren<PlacingObjectData>(false))
    arrayOfBodyParts.emplace_back(area);
  GetActiveDressNumber();
  GetActivePantNumber();
}

// --- the drop ----------------------------------------------------------------------------------

void CharacterManager::InteractedWith() {
  SoundManager::PlayTouchSound(&SoundManager::characterDropSound);
  gameObject().layer = physics_layers::InteractableObject;
  isInCharacterBar = false;
  ScaleEmojiControls(1, 0.2f);
  ShowBodyAreas(true);
  if (auto* own = gameObject().getComponent<PlacingObjectData>()) own->setEnabled(true);

  if (!isAllowToChangeAnimation) {
    DetectNearestGround(true);
    return;
  }

  SearchDrop();
}

Interactable::PassPlan CharacterManager::planDropPass(DropPass, const std::vector<platform::Collider2D*>&) {
  return PassPlan::Walk;
}

// Any area of the character's list counts, enabled or not; below, an area passed over is never
// ground, at the character only one the character may sit in.
Interactable::DropMet CharacterManager::dropMeets(DropPass pass, platform::Collider2D& c, std::size_t, bool) {
  if (auto* area = c.gameObject().getComponent<PlacingObjectData>()) {
    const auto entries = areaEntries(c);
    // The first index whose placeInto succeeds ends the drop; an entry without room leaves the
    // next one to be tried.
    for (const int i : entries) {
      logAreaFound(pass);
      isOnGround = false;
      if (placeInto(*area, i, pass == DropPass::Below)) return DropMet::Ended;
    }
    if (pass == DropPass::Below) {
      isOnGround = false;
      return DropMet::Nothing;
    }
    // An area on the character's list that had no room is not used as floor either. One that is
    // not on the list goes on to the tag test and can still count as ground.
    if (!entries.empty()) return DropMet::Nothing;
  }
  if (c.gameObject().tag != tags::Ground) return DropMet::Nothing;
  // At the feet the look reaches past the floor's edges: only a floor under the feet holds them.
  if (pass == DropPass::AtObject && !standsOn(c, transform().position())) return DropMet::Nothing;
  return DropMet::Ground;
}

// A character let go right on the floor stays where it is and is only re-sorted; other passes use
// the base handling.
void CharacterManager::dropOnGround(DropPass pass) {
  if (pass == DropPass::AtObject)
    sortAccordingToWorld();
  else
    Interactable::dropOnGround(pass);
}

// Returns false only when the area has points and none can be used. `index` must be this same
// area's index in the character's list, because the point number found through it is used on
// area.arrayOfPoints.
bool CharacterManager::placeInto(PlacingObjectData& area, int index, bool fromAbove) {
  if (area.arrayOfPoints.empty()) {
    if (fromAbove) {
      // The sorting order is changed only when the slide completes; the character or the area may
      // be gone by then, hence the two Refs.
      const Ref<CharacterManager> self(this);
      const Ref<PlacingObjectData> areaRef(area);
      slideIntoArea(area).onComplete([self, areaRef] {
        if (auto* s = self.get(); s && areaRef)
          s->ChangeMySortingOrderAccordingToPlace(areaRef->getSortingOrderToPlace(),
                                                  sorting_layers::Default_Layer);
      });
    } else {
      putIntoArea(area);
      ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), sorting_layers::Default_Layer);
    }
    lastInteractedWithObject = &area.gameObject();
    return true;
  }
  const int k = FindNearestAvailableChildPointInArea(index);
  Transform* point = k >= 0 ? area.arrayOfPoints[k].get() : nullptr;
  if (!point) return false;
  PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource);
  flyOntoPoint(area, *point, [](Interactable& s, PlacingObjectData* a) {
    if (a) s.ChangeMySortingOrderAccordingToPlace(a->getSortingOrderToPlace(), sorting_layers::Default_Layer);
  });
  playFirstClipOf(gameObject().getComponent<platform::Animator>(), area.clipToPlay);
  lastInteractedWithObject = &area.gameObject();
  return true;
}

// Like Interactable's depth sort, but a character only stacks in front of another standing right
// on its spot, and the main camera's SortOrderManager re-numbers the ground.
void CharacterManager::sortAccordingToWorld() {
  const Vec3 p = transform().position();
  int base = 0;
  for (auto* c : world().physics2d().overlapCircleAll(
           xy(p), 2, platform::LayerMask{physics_layers::InteractableObject})) {
    const auto& other = c->gameObject();
    // The character's own colliders are skipped by name, so characters in one room need different
    // names to stack on each other.
    if (other.name == gameObject().name) continue;
    auto* character = other.getComponent<CharacterManager>();
    if (!character || glm::distance(other.transform().position(), p) >= 0.1f) continue;
    base = std::max(base, character->GetHighestSortingOrder());
  }
  // Lower feet give a higher number and so are drawn in front, as long as 10 * y stays below the
  // half height. On a screen 1080 high the half is 540: feet at y -2 give 540 + 20 = 560, feet at
  // y 1 give 530. `base` lifts the result above a character on the same spot.
  const int order = base + std::abs(static_cast<int>(screenHeightFromCenter) - static_cast<int>(10 * p.y));
  ChangeMySortingOrderAccordingToPlace(order, sorting_layers::Default_Layer);
  if (!isOnGround) return;
  if (auto* camera = platform::Camera::main(world()))
    if (auto* sorter = camera->gameObject().getComponent<SortOrderManager>()) sorter->SortItems();
}

// --- back to the bar ---------------------------------------------------------------------------

void CharacterManager::ResetMyCharacter() {
  auto& t = transform();
  t.setRotation(originalRotation);
  t.setLocalScale(originalScale);
  auto* bar = CharacterBarController::instance.get();
  // The place of pick-up tells the bar from the room: a previous y of -6 sends the character back
  // to the bar, -3 back to its spot in the room.
  if (ItemMover::previousPosition.y < kBarBelowY) {
    if (bar && !bar->arrayOfStandingPoints.empty()) {
      intoBar(bar->CharacterScalingUpFactor);
      ScaleEmojiControls(0, 1);
      cancelInvoke();
      return;
    }
    platform::log::info(gameObject().name + " came from the character bar, but the room has none");
  }
  platform::log::info("Here");
  t.setParent(nullptr);
  t.setPosition(ItemMover::previousPosition);
  // A failed InteractedWith can lead back here, and the flag lets that happen once: the inner call
  // finds it set, sorts the character in place and clears it, and the outer call clears it again
  // on its way out.
  if (!stopRecursion) {
    stopRecursion = true;
    InteractedWith();
  } else {
    // The second try found no place either: the character stays where it was picked up, drawn
    // among the room's things rather than over them as while carried.
    sortAccordingToWorld();
  }
  stopRecursion = false;
}

// Needs a bar with at least one standing point and does not check for it; ResetMyCharacter and
// GotoCharacterBar test both first. Shrinking the emoji controls is left to them as well.
void CharacterManager::intoBar(float scaleFactor) {
  auto& t = transform();
  for (auto* attacher : gameObject().getComponentsInChildren<AttacherObjects>(true))
    attacher->ResetAttacherObject();
  auto* bar = CharacterBarController::instance.get();
  const int index = bar->FindTheNearestChild_WithoutParent(t);
  t.setParent(bar->arrayOfStandingPoints[index].get());
  t.setLocalPosition({0, 0, 0});
  isInCharacterBar = true;
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, sorting_layers::Character_Layer);
  t.setLocalScale({scaleFactor, scaleFactor, 1});
  ReleaseHeldObjects();
  // In the bar a character holds nothing: with its areas left live, a thing dropped on it there
  // would vanish with the bar when it closes.
  ShowBodyAreas(false);
  if (auto* own = gameObject().getComponent<PlacingObjectData>()) own->setEnabled(false);
}

// Leaves the character's parent and position alone; the bar's drop code calls this first and then
// hangs the character on a standing point.
void CharacterManager::ResetToCharacterBar() {
  isOnGround = false;
  isInCharacterBar = true;
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, sorting_layers::Character_Layer);
  if (auto* bar = CharacterBarController::instance.get()) {
    const float f = bar->CharacterScalingUpFactor;
    transform().setLocalScale({f, f, 1});
  }
  platform::log::info(GameManager::isEmojo ? "True" : "False");
  auto& t = transform();
  Transform* emoji = t.child(2);
  auto shrinkEmojiPanel = [&] {
    if (emoji)
      for (Transform* c : emoji->children()) platform::tweens::scaleTo(*c, 0.0f, 0.2f);
  };
  ScaleEmojiControls(0, 0.2f);
  shrinkEmojiPanel();
  // Ends an emoji state that is still open: the collider of child 2 comes back on, that of child 3
  // goes off, and the flags and the count are cleared.
  if (GameManager::isEmojo && is_check && GameManager::touch_count == 1) {
    if (emoji)
      if (auto* c = emoji->gameObject().getComponent<platform::Collider2D>()) c->setEnabled(true);
    if (Transform* close = t.child(3))
      if (auto* c = close->gameObject().getComponent<platform::Collider2D>()) c->setEnabled(false);
    GameManager::isEmojo = false;
    is_check = false;
    GameManager::touch_count = 0;
    shrinkEmojiPanel();
  }
  // Delayed calls still pending would otherwise act on a character already put away.
  cancelInvoke();
}

void CharacterManager::GotoCharacterBar() {
  auto* bar = CharacterBarController::instance.get();
  if (!bar || bar->arrayOfStandingPoints.empty()) {
    platform::log::info(gameObject().name + " cannot go to the character bar: the room has none");
    return;
  }
  intoBar(bar->CharacterScalingUpFactor);
  // In the bar the emoji controls are out of sight, however the character got there.
  ScaleEmojiControls(0, 0.2f);
  isAllowToDrag = true;
}

void CharacterManager::ReleaseHeldObjects() {
  // All items are gathered before the first is reset, so that resetting one cannot alter a list of
  // children still being walked.
  std::vector<Interactable*> held;
  for (const auto& hand : arrayOfHands)
    for (auto* item : heldIn(hand.get())) held.push_back(item);
  for (auto* item : heldIn(eye.get())) held.push_back(item);
  for (auto* item : heldIn(head.get())) held.push_back(item);
  for (auto* item : heldIn(mouth.get())) held.push_back(item);
  for (auto* item : held) {
    item->StopLoopSound();
    item->ResetMe();
  }
}

// The controls are found by position, as children 2 and 3, so the order of the character's
// children must be kept. Scale 0 hides them and 1 brings them back.
void CharacterManager::ScaleEmojiControls(float scale, float seconds) {
  for (int i : {2, 3})
    if (Transform* control = transform().child(i)) platform::tweens::scaleTo(*control, scale, seconds);
}

// Switches whole objects off together with everything under them, so held things have to be
// released before hiding.
void CharacterManager::ShowBodyAreas(bool shown) {
  for (const auto& hand : arrayOfHands)
    if (Transform* h = hand.get()) h->gameObject().setActive(shown);
  for (const auto* area : {&eye, &head, &mouth})
    if (Transform* a = area->get()) a->gameObject().setActive(shown);
}
// --- clothes -----------------------------------------------------------------------------------

void CharacterManager::ChangeMyDressTo(int index) {
  // A bad index is refused before the current dress is touched or anything is saved.
  if (index < 0 || index >= static_cast<int>(arrayOfDress.size())) {
    platform::log::info(gameObject().name + " has no dress " + std::to_string(index));
    return;
  }
  if (auto* d = defaultDress.get()) d->setActive(false);
  // Dresses are switched through their sprite renderers, leaving the objects' active state as it
  // is, whereas trousers are switched by that state.
  for (const auto& dress : arrayOfDress)
    if (auto* d = dress.get())
      if (auto* r = d->getComponent<platform::SpriteRenderer>()) r->setEnabled(false);
  if (auto* d = arrayOfDress[index].get())
    if (auto* r = d->getComponent<platform::SpriteRenderer>()) r->setEnabled(true);
  // The keys are built from the object's name: for one named Cat and index 2, CatDressChanged
  // becomes 1 and CatDressIndex becomes 2. Renaming the object loses the saved choice.
  world().settings().setInt(gameObject().name + "DressChanged", 1);
  world().settings().setInt(gameObject().name + "DressIndex", index);
}

// The choice is not written to the settings, and an index out of range leaves the present pair on.
void CharacterManager::ChangeMyPantTo(int index) {
  if (index < 0 || index >= static_cast<int>(arrayOfPants.size())) {
    platform::log::info(gameObject().name + " has no trousers " + std::to_string(index));
    return;
  }
  for (const auto& pants : arrayOfPants)
    if (auto* p = pants.get()) p->setActive(false);
  if (auto* p = arrayOfPants[index].get()) p->setActive(true);
}

// If several dresses are active the last one counts; if none is, the number keeps its earlier
// value. GetActivePantNumber works the same way.
void CharacterManager::GetActiveDressNumber() {
  for (size_t i = 0; i < arrayOfDress.size(); ++i)
    if (auto* d = arrayOfDress[i].get(); d && d->activeSelf()) currentDressNumber = static_cast<int>(i);
}

void CharacterManager::GetActivePantNumber() {
  for (size_t i = 0; i < arrayOfPants.size(); ++i)
    if (auto* p = arrayOfPants[i].get(); p && p->activeSelf()) currentPantNumber = static_cast<int>(i);
}

void CharacterManager::ResetMyAnimatorEventValues() {
  stopAnimationEvent = false;
}
