/*
 * lockButton and toUnlockItem are parallel lists: one index names a lock and the item behind it,
 * and the button's object name is the settings key, where 1 means unlocked. Start applies the
 * stored state, and a reward frees one item through the same helper before storing 1.
 * DisableButton acts on the index left by the last unlock, so it belongs after
 * UnlockItemViaRewardedVideo.
 */
#include "ads/item_unlocking_script.h"

#include "core/sound_manager.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/settings_store.h"
#include "platform/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "world/camera_controller1.h"
#include "world/character_manager.h"
#include "world/locker_object.h"
#include "world/placing_object_data.h"

namespace {

constexpr platform::Color kWhite{1, 1, 1, 1};
constexpr platform::Color kLockedGrey{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kRewardedButtonTag = "RewardedButton";

void colourAll(platform::GameObject& item, platform::Color colour) {
  // The true argument includes inactive children, so parts hidden at this moment are coloured as
  // well.
  for (auto* sprite : item.getComponentsInChildren<platform::SpriteRenderer>(true)) sprite->color = colour;
}

void enableCollider(platform::Transform* t) {
  if (!t) return;
  if (auto* collider = t->gameObject().getComponent<platform::Collider2D>()) collider->setEnabled(true);
}

void setCharacterFree(platform::GameObject& item, CharacterManager& character, bool free) {
  character.isAllowToDrag = free;
  if (auto* animator = item.getComponent<platform::Animator>()) animator->setEnabled(free);
  for (auto* interactable : item.getComponentsInChildren<Interactable>()) interactable->isAllowToDrag = free;
  for (auto* sprite : item.getComponentsInChildren<platform::SpriteRenderer>()) {
    // While the character is greyed, its rewarded button keeps its own colour. Freeing has no such
    // exception and turns these sprites white.
    if (!free && sprite->gameObject().tag == kRewardedButtonTag) continue;
    sprite->color = free ? kWhite : kLockedGrey;
  }
  // Locked, it takes nothing into its hands and makes no faces; freed, it does again at once where
  // it stands (in the bar its areas stay hidden until it comes out).
  character.ShowBodyAreas(free && !character.isInCharacterBar);
  if (platform::Transform* emoji = item.transform().child(2))
    if (auto* collider = emoji->gameObject().getComponent<platform::Collider2D>()) collider->setEnabled(free);
}

// Frees the item as every kind it is.
void freeItem(platform::GameObject& item) {
  // This item has two further colliders to switch on, one on a grandchild and one on its second
  // child. enableCollider accepts null, so a missing first child is passed over.
  if (item.name == "EggMachine") {
    platform::Transform* first = item.transform().child(0);
    enableCollider(first ? first->child(0) : nullptr);
    enableCollider(item.transform().child(1));
  }
  if (auto* area = item.getComponent<PlacingObjectData>()) {
    for (const auto& point : area->arrayOfPoints) {
      // Only a point with exactly one child counts as holding something; one with none or with two
      // is skipped.
      if (!point || point->childCount() != 1) continue;
      if (auto* held = point->child(0)->gameObject().getComponent<Interactable>()) held->isAllowToDrag = true;
    }
  }
  if (auto* collider = item.getComponent<platform::Collider2D>()) collider->setEnabled(true);
  if (auto* character = item.getComponent<CharacterManager>()) setCharacterFree(item, *character, true);
  if (auto* draggable = item.getComponent<Interactable>()) draggable->isAllowToDrag = true;
  if (auto* button = item.getComponent<platform::Button>()) {
    if (auto* image = item.getComponent<platform::Image>()) image->color = kWhite;
    button->interactable = true;
  }
  if (auto* locker = item.getComponent<LockerObject>()) locker->setEnabled(true);
}

// Where a burst at the lock button plays: a lock on the screen's UI is found in the room under it.
platform::Vec3 burstPoint(platform::World& world, platform::GameObject& lock) {
  auto* rect = lock.getComponent<platform::RectTransform>();
  platform::Camera* camera = platform::Camera::main(world);
  // A lock without a RectTransform already stands in the room, so its own position serves. The
  // same position is the fallback when there is no main camera.
  if (!rect || !camera) return lock.transform().position();
  const platform::Vec2 centre = rect->screenRect().center();
  platform::Vec3 at = camera->screenToWorldPoint({centre.x, centre.y, 10});
  // The depth given above is only for the conversion; the burst itself is placed at z 0.
  at.z = 0;
  return at;
}

}  // namespace

bool ItemUnlockingScript::Valid(int i) const {
  // Both lengths are checked because Start reports a mismatch but carries on. With five buttons
  // and four items, index 4 is refused.
  return i >= 0 && i < static_cast<int>(lockButton.size()) && i < static_cast<int>(toUnlockItem.size()) &&
         lockButton[i] && toUnlockItem[i];
}

bool ItemUnlockingScript::IsUnlocked(int i) {
  // An invalid index counts as locked.
  return Valid(i) && world().settings().getInt(lockButton[i]->name) == 1;
}

int ItemUnlockingScript::LockIndexOf(const platform::GameObject& button) const {
  for (int i = 0; i < static_cast<int>(lockButton.size()); ++i)
    if (lockButton[i].get() == &button) return i;
  // Valid refuses -1, so the result can be passed on to the other methods unchecked.
  return -1;
}

void ItemUnlockingScript::Start() {
  if (lockButton.size() != toUnlockItem.size())
    platform::log::error("ItemUnlockingScript: lockButton and toUnlockItem differ in length on " +
                         gameObject().name);
  for (int i = 0; i < static_cast<int>(lockButton.size()); ++i) {
    if (!Valid(i)) {
      platform::log::error("ItemUnlockingScript: lock " + std::to_string(i) + " of " + gameObject().name +
                           " lacks its button or its item");
      continue;
    }
    platform::GameObject& item = *toUnlockItem[i];
    const int stored = world().settings().getInt(lockButton[i]->name);
    // Only characters are locked by code. For a stored 0 other items keep the state the scene
    // gives them, and a value other than 0 or 1 changes nothing.
    if (stored == 1) {
      lockButton[i]->setActive(false);
      colourAll(item, kWhite);
      freeItem(item);
    } else if (stored == 0) {
      if (auto* character = item.getComponent<CharacterManager>()) setCharacterFree(item, *character, false);
    }
  }
}

void ItemUnlockingScript::UnlockItemViaRewardedVideo(int buttonIndex) {
  // Checked before anything is changed, since the code below dereferences both list entries.
  if (!Valid(buttonIndex)) {
    platform::log::error("ItemUnlockingScript: no lock " + std::to_string(buttonIndex) + " on " +
                         gameObject().name);
    return;
  }
  // Remembered for DisableButton, which takes no index.
  index = buttonIndex;
  world().time().timeScale = 1;
  if (SoundManager* sound = SoundManager::instance.get()) sound->PlayEffect(unlockSound);
  if (platform::ParticleSystem* burst = unlockPS.get()) {
    burst->transform().setPosition(burstPoint(world(), *lockButton[buttonIndex]));
    burst->play();
  }
  platform::GameObject& item = *toUnlockItem[buttonIndex];
  // Needed besides freeItem, which recolours only characters and the images of UI buttons.
  colourAll(item, kWhite);
  freeItem(item);
  // A locked button the room camera holds inert after its tour is pressable at once (during the
  // tour the camera sets it from the store when the tour ends).
  if (auto* button = item.getComponent<platform::Button>(); button && !CameraController1::TourUnderWay()) {
    button->setEnabled(true);
    if (auto* animator = item.getComponent<platform::Animator>()) animator->setEnabled(true);
  }
  // Start reads this same key when the scene is next entered. Renaming a lock button therefore
  // loses the unlocks stored under its old name.
  world().settings().setInt(lockButton[buttonIndex]->name, 1);
}

void ItemUnlockingScript::DisableButton() {
  // Unlocking leaves the lock button visible; this call is what hides it, and an index without a
  // valid lock is ignored.
  if (Valid(index)) lockButton[index]->setActive(false);
}
