/*
 * Supplies a garment's answers to the drop search that Interactable runs. Around the garment it
 * tries characters, areas and ground; on the ray below, only areas and ground; the first collider
 * that settles the drop ends the search. Start must have run before, since backToRack restores the
 * slot recorded there. Whenever the garment is laid elsewhere or comes home, followRack tells the
 * rack by way of the button object. The folded and unfolded looks swap the sprite and then rebuild
 * the box collider to fit it.
 */
#include "world/cloth_attacher_objects.h"

#include <algorithm>

#include "core/names.h"
#include "core/sound_manager.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/transform_tweens.h"
#include "platform/world.h"
#include "world/character_manager.h"
#include "world/male_clothes_changing_script.h"
#include "world/placing_object_data.h"

using platform::Transform;
using platform::Vec2;
using platform::Vec3;

// The slot is a world position plus a parent and an index among its children; a garment moved
// before this runs would take the moved place as its home.
void ClothAttacherObjects::Start() {
  Interactable::Start();
  auto& t = transform();
  previousPosition = t.position();
  parentObject = t.parent() ? &t.parent()->gameObject() : nullptr;
  childNum = t.siblingIndex();
  mySpriteRenderer = gameObject().getComponent<platform::SpriteRenderer>();
}

// --- the drop ----------------------------------------------------------------------------------

float ClothAttacherObjects::dropRadius() const {
  // A sprite 2 units wide is looked at within 0.5; without a sprite the circle shrinks to a point.
  auto* sprite = mySpriteRenderer.get();
  return sprite ? 0.25f * sprite->bounds().size.x : 0;
}

// A character the garment may dress comes first: the floor it stands on, found as well, would
// otherwise send the garment back before the character is looked at.
void ClothAttacherObjects::orderDropCandidates(DropPass pass,
                                               std::vector<platform::Collider2D*>& found) const {
  // The ray needs no reordering, as tryBelowGarment does not look at characters. Both groups keep
  // their found order: area, character A, ground, character B becomes A, B, area, ground.
  if (pass != DropPass::AtObject) return;
  std::stable_partition(found.begin(), found.end(), [this](const platform::Collider2D* c) {
    return c->gameObject().tag == targetObjectTag;
  });
}

Interactable::PassPlan ClothAttacherObjects::planDropPass(DropPass,
                                                          const std::vector<platform::Collider2D*>&) {
  // Nothing is decided or skipped ahead of the walk, so the base class's switches for ground-only
  // or no downward search have no effect on a garment.
  return PassPlan::Walk;
}

Interactable::DropMet ClothAttacherObjects::dropMeets(DropPass pass, platform::Collider2D& c, std::size_t,
                                                      bool last) {
  // DropMet::Ground is not returned from here: the two methods send the garment home on ground
  // themselves, so the search never marks it as standing there.
  const bool ended = pass == DropPass::AtObject ? tryUnderGarment(c, last) : tryBelowGarment(c, last);
  return ended ? DropMet::Ended : DropMet::Nothing;
}

// Back by way of the rack slot rather than ResetMe, which would put it last among the rack's
// garments and shift the rack's order under its buttons.
void ClothAttacherObjects::dropFoundNothing() {
  backToRack();
}

// A character or area that refuses returns false before the test for the last collider. The ray
// below therefore runs only when the circle was empty or ended on such a refusal; any other last
// collider sends the garment home at once.
bool ClothAttacherObjects::tryUnderGarment(platform::Collider2D& c, bool last) {
  const auto& o = c.gameObject();
  platform::log::info(o.name + " " + o.tag + " " + targetObjectTag);
  if (o.tag == targetObjectTag) {
    auto* character = o.getComponent<CharacterManager>();
    return character && tryDress(*character);
  }
  if (auto* area = o.getComponent<PlacingObjectData>()) {
    // An area the garment does not list has no entries, so the loop does not run and the area is
    // passed over.
    for (const int i : areaEntries(c)) {
      logAreaFound(DropPass::AtObject);
      // Without points there is no spot to fly to: just the parent, scale and draw order change.
      if (area->arrayOfPoints.empty()) {
        putIntoArea(*area);
        ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), sorting_layers::Default_Layer);
        followRack(false);
        return true;
      }
      if (placeOnAreaPoint(*area, i, true)) return true;
    }
    return false;
  }
  if (o.tag == tags::Ground) {
    platform::log::info("Ground Hit Here");
    backToRack();
    return true;
  }
  if (last) {
    platform::log::info("Reset From Area");
    backToRack();
    return true;
  }
  return false;
}

bool ClothAttacherObjects::tryBelowGarment(platform::Collider2D& c, bool last) {
  const auto& o = c.gameObject();
  if (auto* area = o.getComponent<PlacingObjectData>()) {
    for (const int i : areaEntries(c)) {
      logAreaFound(DropPass::Below);
      if (area->arrayOfPoints.empty()) {
        ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), sorting_layers::Default_Layer);
        // Found by the ray, the area still lies below the garment, so it slides down instead of
        // being attached on the spot.
        slideIntoArea(*area);
        followRack(false);
        return true;
      }
      if (placeOnAreaPoint(*area, i, false)) return true;
    }
    return false;
  }
  if (o.tag == tags::Ground) {
    platform::log::info("Ground Hit There");
    backToRack();
    return true;
  }
  if (last) {
    platform::log::info("Reset From Nothing");
    backToRack();
    return true;
  }
  return false;
}

bool ClothAttacherObjects::tryDress(CharacterManager& character) {
  const bool male = gameObject().tag == tags::maleDress && character.isMale;
  const bool female = gameObject().tag == tags::femaleDress && character.isFemale;
  // The garment's tag and the character's sex must agree; a refusal has changed nothing yet, so
  // the walk can go on to the next collider.
  if (!male && !female) return false;
  character.currentDressNumber = currentIndexHolding;
  platform::log::info(std::to_string(character.currentDressNumber));
  character.ChangeMyDressTo(character.currentDressNumber);
  SoundManager::PlayTouchSound(&SoundManager::dressUpSound);
  // The character changes its own dress, so the garment is not used up and goes back to its slot.
  backToRack();
  auto* button = clothChangeObject.get();
  platform::log::info(button ? button->name : "a garment without its rack button");
  // backToRack has just reported this garment as the one to show, so the rack may move on only
  // after it.
  if (male) {
    if (auto* rack = button ? button->getComponent<MaleClothesChangingScript>() : nullptr)
      rack->ShowNextCloth();
    else
      platform::log::info("'" + gameObject().name + "' has no rack button to move its rack on");
  }
  return true;
}

// underGarment: found by the look under the garment (with a placing sound), else by the ray below.
bool ClothAttacherObjects::placeOnAreaPoint(PlacingObjectData& area, int index, bool underGarment) {
  // The index counts in the garment's list of areas, k in the area's points. With no free point
  // nothing has been changed yet.
  const int k = FindNearestAvailableChildPointInArea(index);
  Transform* point = k >= 0 ? area.arrayOfPoints[k].get() : nullptr;
  if (!point) return false;
  if (underGarment)
    PlayARandomPlaceOrItemSound(area.arrayOfObjectPlacedSounds, area.isLoopType, area.myAudioSource);
  flyOntoPoint(area, *point);
  auto& t = transform();
  ChangeMySortingOrderAccordingToPlace(area.getSortingOrderToPlace(), sorting_layers::Default_Layer);
  // The shrink takes 0.25 s, as long as the flight; backToRack then restores the scale and reports
  // the garment back to the rack, which was told below that it had left.
  if (area.isTouchedObjectReset) {
    const platform::Ref<ClothAttacherObjects> self(this);
    platform::tweens::scaleTo(t, 0.0f, 0.25f).onComplete([self] {
      if (auto* s = self.get()) s->backToRack();
    });
  }
  if (area.clipToPlay) {
    // flyOntoPoint has already attached the garment to the point, so root() is the topmost object
    // above that point; after a find by the ray the garment's own animator plays the clip.
    const auto& owner = underGarment ? t.root().gameObject() : gameObject();
    if (auto* animator = owner.getComponent<platform::Animator>()) animator->play(area.clipToPlay->name);
  }
  followRack(false);
  return true;
}

// The sibling index counts among the parent's children, so it can be set only after the parent.
// The fixed scale of 1 also undoes a shrink to 0.
void ClothAttacherObjects::backToRack() {
  auto& t = transform();
  t.setPosition(previousPosition);
  t.setParent(parentObject ? &parentObject->transform() : nullptr);
  t.setLocalScale({1, 1, 1});
  t.setSiblingIndex(childNum);
  putOnDefaultLayer();
  followRack(true);
}

// A null garment tells the rack that this one has left. Without a button, its script or the
// recorded parent, nothing happens.
void ClothAttacherObjects::followRack(bool back) {
  auto* button = clothChangeObject.get();
  auto* rack = button ? button->getComponent<MaleClothesChangingScript>() : nullptr;
  if (auto* parent = parentObject.get(); rack && parent)
    rack->FollowRack(*parent, back ? &gameObject() : nullptr);
}

void ClothAttacherObjects::putOnDefaultLayer() {
  for (auto* sprite : gameObject().getComponentsInChildren<platform::SpriteRenderer>(true))
    sprite->sortingLayerName = sorting_layers::Default_Layer;
}

// --- looks and position ------------------------------------------------------------------------

void ClothAttacherObjects::GoToGround() {
  const Vec3 p = transform().position();
  const platform::GameObject* nearest = nullptr;
  float best = 0;
  // The nearest ground in any direction counts, measured to its position. The first one is taken
  // whatever its distance: 3, 2, 5 picks the second.
  for (auto* ground : world().findAllWithTag(tags::Ground))
    if (const float d = glm::distance(ground->transform().position(), p); !nearest || d < best) {
      nearest = ground;
      best = d;
    }
  if (!nearest) {
    platform::log::info("'" + gameObject().name + "' finds no ground to go to");
    return;
  }
  const platform::Ref<ClothAttacherObjects> self(this);
  platform::tweens::moveYTo(transform(), nearest->transform().position().y, 0.5f).onComplete([self] {
    if (auto* s = self.get()) s->ChangeMySortingOrderAccordingToWorld();
  });
}

void ClothAttacherObjects::DressSprite() {
  if (currentIndexHolding < 0 || currentIndexHolding >= static_cast<int>(arrayOfFoldedTextures.size())) {
    platform::log::info("'" + gameObject().name + "' has no folded look " +
                        std::to_string(currentIndexHolding));
    return;
  }
  showSprite(arrayOfFoldedTextures[currentIndexHolding]);
  renewBoxCollider();
}

// A stored sprite wins. Otherwise the sprite on startDress is looked up by name among the folded
// looks and the unfolded one at the same index is shown: a match at 2 needs at least three
// unfolded looks, else the sprite stays as it is.
void ClothAttacherObjects::resetDressSprite(const platform::GameObject& startDress) {
  if (!currentDressSprite.empty()) {
    showSprite(currentDressSprite);
  } else if (auto* shown = startDress.getComponent<platform::SpriteRenderer>()) {
    for (size_t i = 0; i < arrayOfFoldedTextures.size(); ++i) {
      platform::log::info(std::to_string(i));
      if (arrayOfFoldedTextures[i].name != shown->sprite.name) continue;
      if (i < arrayOfUnfoldedTextures.size()) showSprite(arrayOfUnfoldedTextures[i]);
      break;
    }
  }
  renewBoxCollider();
}

void ClothAttacherObjects::resetPantSprite() {
  if (!currentPantSprite.empty()) showSprite(currentPantSprite);
  renewBoxCollider();
}

void ClothAttacherObjects::showSprite(const platform::Sprite& sprite) {
  if (auto* r = mySpriteRenderer.get()) r->sprite = sprite;
}

// A fresh box collider takes the size of the sprite now shown.
void ClothAttacherObjects::renewBoxCollider() {
  auto& o = gameObject();
  // The new box is another component, so a reference kept to the old one does not lead to it.
  if (auto* old = o.getComponent<platform::BoxCollider2D>()) world().destroy(*old);
  auto& fresh = o.addComponent<platform::BoxCollider2D>();
  if (auto* r = mySpriteRenderer.get()) fresh.setSize(r->sprite.size);
}
