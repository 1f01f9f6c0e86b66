/*
 * Decides where a thing goes when it is let go. SearchDrop looks around it and then straight down,
 * asking overridable hooks to plan, order and judge what each look found, so other kinds of things
 * can share the same walk. An accepted area takes the thing, ground lets it lie or fall, and
 * ResetMe brings it back to the start that Awake and Start recorded. Between these steps drop_
 * keeps the pick-up point, the character held still during a flight into its hand and the flag for
 * a repeated drop. Placements also shift the draw order of the whole object.
 */
#include "world/interactable.h"

#include <algorithm>
#include <cmath>

#include "core/names.h"
#include "core/sound_manager.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/physics/physics2d.h"
#include "platform/sprite_renderer.h"
#include "platform/transform_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/world.h"
#include "world/character_manager.h"
#include "world/item_mover.h"
#include "world/loop_audio.h"
#include "world/placing_object_data.h"
#include "world/sort_order_manager.h"
#include "world/sprite_sorting.h"

using platform::Ref;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr float kTakenPoint = 100;  // distance given to a point held by another object

bool hasEnabledArea(const platform::GameObject& o) {
  auto* area = o.getComponent<PlacingObjectData>();
  return area && area->enabled();
}

// Tagged "Ground" and not an enabled area (an area is never taken as ground).
bool isGround(const platform::Collider2D& c) {
  return c.gameObject().tag == tags::Ground && !hasEnabledArea(c.gameObject());
}

// Goes by the tag alone, so unlike isGround it also counts an enabled area tagged as ground.
bool anyTaggedGround(const auto& colliders) {
  return std::any_of(colliders.begin(), colliders.end(),
                     [](const auto* c) { return c->gameObject().tag == tags::Ground; });
}

Vec2 xy(const Vec3& v) {
  return {v.x, v.y};
}

// A thing coming to rest on the floor knocks softly; a character has its own sound when let go.
void thudOnFloor(const Interactable& item) {
  if (!item.isCharacter()) SoundManager::PlayTouchSound(&SoundManager::floorDropSound);
}

// The mouth area of the character that owns it.
bool isMouth(const platform::GameObject& area) {
  // Goes from the area to its character and compares that character's mouth with the area itself;
  // a gap anywhere in this chain, such as a character without a mouth, gives false.
  const auto* data = area.getComponent<PlacingObjectData>();
  const platform::GameObject* owner = data ? data->character.get() : nullptr;
  const auto* character = owner ? owner->getComponent<CharacterManager>() : nullptr;
  return character && character->mouth.get() == &area.transform();
}

bool isCharacterObject(const platform::GameObject& o) {
  const auto* item = o.getComponent<Interactable>();
  return item && item->isCharacter();
}
}  // namespace

// Scale and position are local, while their parent is recorded in Start, so the parent must not
// change between the two or ResetMe would combine values that do not belong together.
void Interactable::Awake() {
  originalScale = transform().localScale();
  originalPosition = transform().localPosition();
  initSortingOrder = 0;
  initAllowToDrag = isAllowToDrag;
  initIsOnGround = isOnGround;
  // ChangeMySortingOrderAccordingToWorld searches this layer for neighbouring characters; on
  // another layer a character would not be found by them.
  gameObject().layer = physics_layers::InteractableObject;
}

void Interactable::Start() {
  initParent = transform().parent();
  originalRotation = transform().localRotation();
  screenHeightFromCenter = world().screen().height * 0.5f;
  // Read before the ground sorting at the end shifts the orders, or ResetMe would restore the
  // shifted value.
  initSortingOrder = GetLowesetSortingOrder();
  // Gives ResetMe a valid point even if the thing has never been picked up.
  drop_.pickUpPoint = transform().position();
  auto sprites = gameObject().getComponentsInChildren<platform::SpriteRenderer>(false);
  if (!sprites.empty()) boundsArea = sprites.front()->bounds().size.x;
  if (isLoopType) myAudioSource = &loop_audio::addSource(gameObject(), ClipVolume);
  if ((tappingSound || loopingSound || !arrayOfObjectPlacedSounds.empty()) && !SoundManager::instance)
    platform::log::info("Interactable on '" + gameObject().name +
                        "' has sounds but the scene has no SoundManager");
  if (isOnGround) {
    if (!SortOrderManager::instance)
      platform::log::info("Interactable on '" + gameObject().name +
                          "' stands on the ground but the scene has no SortOrderManager");
    ChangeMySortingOrderAccordingToWorld();
  }
}

void Interactable::OnDestroy() {
  releaseCharacter();
}

// --- the drop ----------------------------------------------------------------------------------

int Interactable::acceptedAreaIndex(const platform::Collider2D& collider) const {
  // A listed area counts only while its component is enabled; switched off, it accepts nothing and
  // can pass as ground if it has that tag.
  if (!hasEnabledArea(collider.gameObject())) return -1;
  for (size_t i = 0; i < arrayOfAreasToCollideWith.size(); ++i)
    if (arrayOfAreasToCollideWith[i] == &collider) return static_cast<int>(i);
  return -1;
}

void Interactable::InteractedWith() {
  // The earlier lock must go before the search, which may lock a character itself; released
  // afterwards, that new lock would be lost at once.
  releaseCharacter();
  SearchDrop();
}

void Interactable::SearchDrop() {
  const Vec2 p = xy(transform().position());
  auto& physics = world().physics2d();
  for (const DropPass pass : {DropPass::AtObject, DropPass::Below}) {
    std::vector<platform::Collider2D*> found;
    if (pass == DropPass::AtObject)
      found = physics.overlapCircleAll(p, dropRadius());
    else
      for (auto& hit : physics.raycastAll(p, {0, -1})) found.push_back(hit.collider);
    // Decided means the hook has already carried out the drop, Skip goes on to the next look, and
    // Walk hands the colliders one by one to dropMeets. The plan sees them in the query's order,
    // before the reordering.
    const PassPlan plan = planDropPass(pass, found);
    if (plan == PassPlan::Decided) return;
    if (plan == PassPlan::Skip) continue;
    orderDropCandidates(pass, found);
    // Ground does not end the walk, since an area found later still goes first. Ground then an
    // area with a free point places the thing in the area; ground then a full area leaves
    // groundMet true, and the thing lands on the ground.
    bool groundMet = false;
    for (std::size_t n = 0; n < found.size(); ++n) {
      const DropMet met = dropMeets(pass, *found[n], n, n + 1 == found.size());
      if (met == DropMet::Ended) return;
      if (met == DropMet::Ground) {
        isOnGround = true;
        groundMet = true;
      }
    }
    if (groundMet) {
      dropOnGround(pass);
      return;
    }
  }
  // Reached when neither look ended the drop.
  dropFoundNothing();
}

// A character stands in front of the room, and its mouth is the one small place a child aims a
// food at: a room area behind the head (the counter, the glass stand) found as well comes earlier
// in the query and would otherwise take the food off the mouth. Hands keep the query's order, so a
// thing let go on the hand of a character sitting on the bed goes onto the bed.
void Interactable::orderDropCandidates(DropPass pass, std::vector<platform::Collider2D*>& found) const {
  if (pass != DropPass::AtObject) return;
  // The order is otherwise kept: counter, mouth, hand becomes mouth, counter, hand. A mouth the
  // thing does not accept stays in its place.
  std::stable_partition(found.begin(), found.end(), [this](const platform::Collider2D* c) {
    return acceptedAreaIndex(*c) >= 0 && isMouth(c->gameObject());
  });
}

Interactable::PassPlan Interactable::planDropPass(DropPass pass,
                                                  const std::vector<platform::Collider2D*>& found) {
  if (pass == DropPass::AtObject) {
    // With this switch the first look ignores areas: any ground ends the drop on the spot, and
    // without ground only the look below remains.
    if (!DetectOnlyGroundWithinSomething) return PassPlan::Walk;
    if (!anyTaggedGround(found)) return PassPlan::Skip;
    ChangeMySortingOrderAccordingToWorld();
    thudOnFloor(*this);
    return PassPlan::Decided;
  }
  // Without the downward search, areas below are ignored and the thing falls to the nearest
  // ground.
  if (!isCheckDownwards) {
    DetectNearestGround(false);
    return PassPlan::Decided;
  }
  // The ray's areas are ignored here: the thing falls if the ray met ground and goes back to its
  // start if not.
  if (!DetectOnlyGroundWithinNothing) return PassPlan::Walk;
  if (anyTaggedGround(found))
    DetectNearestGround(false);
  else
    ResetMe();
  return PassPlan::Decided;
}

Interactable::DropMet Interactable::dropMeets(DropPass pass, platform::Collider2D& collider, std::size_t,
                                              bool) {
  // A full area yields Nothing rather than an end, so the areas and ground after it still get
  // their turn.
  if (const int i = acceptedAreaIndex(collider); i >= 0)
    return placeIntoArea(collider, i, pass) ? DropMet::Ended : DropMet::Nothing;
  return isGround(collider) ? DropMet::Ground : DropMet::Nothing;
}

void Interactable::dropOnGround(DropPass pass) {
  // Ground met by the ray still lies below, so the thing has to fall; met by the look around it,
  // the thing is already there and needs only its order and sound.
  if (pass == DropPass::Below) {
    DetectNearestGround(false);
    return;
  }
  ChangeMySortingOrderAccordingToWorld();
  thudOnFloor(*this);
}

std::vector<int> Interactable::areaEntries(const platform::Collider2D& collider) const {
  // Gives each position at which the collider is listed, where acceptedAreaIndex stops at the
  // first, and does not ask whether the area is enabled: a list of A, B, A gives 0 and 2 for A.
  std::vector<int> entries;
  for (std::size_t i = 0; i < arrayOfAreasToCollideWith.size(); ++i)
    if (arrayOfAreasToCollideWith[i] == &collider) entries.push_back(static_cast<int>(i));
  return entries;
}

void Interactable::logAreaFound(DropPass pass) {
  platform::log::info(pass == DropPass::AtObject ? "Object is dragged inside an area"
                                                 : "We raycasted and get an area with points or nor..");
}

platform::TweenHandle Interactable::flyOntoPoint(PlacingObjectData& area, platform::Transform& point,
                                                 Landed landed) {
  auto& t = transform();
  // Attached when the flight starts, not when it ends, so the point counts as taken while the
  // thing is still in the air.
  t.setParent(&point);
  t.setLocalScale(originalScale);
  // The thing, the area or the point may be gone before the 0.25 s are over, so each is looked up
  // again on landing. The landed callback runs even without the area and must accept null for it.
  const Ref<Interactable> self(this);
  const Ref<PlacingObjectData> areaRef(area);
  const Ref<platform::Transform> pointRef(point);
  return platform::tweens::moveTo(t, point.position(), 0.25f)
      .onComplete([self, areaRef, pointRef, landed = std::move(landed)] {
        auto* a = areaRef.get();
        if (auto* pt = pointRef.get(); a && pt) a->PlayObjectPlacedEvent(*pt);
        if (auto* s = self.get(); s && landed) landed(*s, a);
      });
}

void Interactable::putIntoArea(PlacingObjectData& area) {
  transform().setParent(&area.transform());
  transform().setLocalScale(originalScale);
}

platform::TweenHandle Interactable::slideIntoArea(PlacingObjectData& area) {
  putIntoArea(area);
  auto& t = transform();
  // The slide is vertical: let go at (3, 5) over an area at height 1, the thing ends at (3, 1)
  // with z 0.
  return platform::tweens::moveTo(t, {t.position().x, area.transform().position().y, 0}, 0.5f);
}

// Returns false only when no point is free, and by then nothing about the thing has changed, so
// the walk can go on. An area without points always accepts.
bool Interactable::placeIntoArea(platform::Collider2D& collider, int index, DropPass pass) {
  const bool atObject = pass == DropPass::AtObject;
  platform::GameObject& area = collider.gameObject();
  auto& data = *area.getComponent<PlacingObjectData>();
  auto& t = transform();
  logAreaFound(pass);

  // The ground flag goes only with a placement that happens: a full area passed over must not undo
  // the floor met earlier in the same walk, or the thing would lie on the floor unsorted.
  if (data.arrayOfPoints.empty()) {
    isOnGround = false;
    if (atObject) {
      putIntoArea(data);
      sortIntoArea(data, sorting_layers::Default_Layer);
      if (data.sortObjectAccordingToPlace) data.SortItemsAccordingToPlacingObject();
    } else {
      const Ref<Interactable> self(this);
      const Ref<PlacingObjectData> dataRef(data);
      slideIntoArea(data).onComplete([self, dataRef] {
        auto* d = dataRef.get();
        if (d && d->sortObjectAccordingToPlace) d->SortItemsAccordingToPlacingObject();
        if (auto* s = self.get())
          sprite_sorting::setActiveSpritesLayer(s->gameObject(),
                                                d ? d->restingLayer() : sorting_layers::Default);
      });
      // While sliding, the thing is drawn on the drag layer; the completion above swaps it for the
      // area's resting layer, or the default one if the area has gone.
      sortIntoArea(data, sorting_layers::Drag_Layer);
    }
    playOwnClip(animationToTrigger);
    lastInteractedWithObject = &area;
    return true;
  }

  const int k = FindNearestAvailableChildPointInArea(index);
  if (k == -1) return false;
  platform::Transform* point = data.arrayOfPoints[k].get();
  if (!point) return false;
  isOnGround = false;
  PlayARandomPlaceOrItemSound(data.arrayOfObjectPlacedSounds, data.isLoopType, data.myAudioSource);
  const bool hand = area.tag == tags::handObject;
  // After a landing in a hand the whole room is sorted, as the character can move again; elsewhere
  // the area sorts its own items if it is set to. The layer comes last, ending the time on the
  // drag layer.
  flyOntoPoint(data, *point, [hand](Interactable& s, PlacingObjectData* d) {
    if (hand) {
      s.releaseCharacter();
      if (auto* manager = SortOrderManager::instance.get()) manager->SortItems();
    } else if (d && d->sortObjectAccordingToPlace) {
      d->SortItemsAccordingToPlacingObject();
    }
    sprite_sorting::setActiveSpritesLayer(s.gameObject(), d ? d->restingLayer() : sorting_layers::Default);
  });
  // The rotation is local, so it is set after flyOntoPoint has changed the parent.
  t.setLocalRotation(originalRotation);
  sortIntoArea(data, area.tag == tags::trash ? sorting_layers::Default_Layer : sorting_layers::Drag_Layer);
  // The flight aims at the point's position at take-off; a character dragged away meanwhile would
  // leave the thing landing beside its hand.
  if (hand) lockCharacter(data);
  // The thing shrinks while it flies, both over 0.25 s, and ResetMe then returns it at its
  // original scale.
  if (data.isTouchedObjectReset) {
    const Ref<Interactable> self(this);
    platform::tweens::scaleTo(t, 0.0f, 0.25f).onComplete([self] {
      if (auto* s = self.get()) s->ResetMe();
    });
    // Dropped right at the area, the thing is done here: no clip plays and
    // lastInteractedWithObject stays as it was. A thing that came from above goes on to both.
    if (atObject) return true;
  }
  // The area's clip goes before the thing's own and plays on the thing's animator; in the other
  // branch the thing's clip plays on the area's animator.
  if (data.clipToPlay) {
    playOwnClip(data.clipToPlay);
  } else if (atObject && animationToTrigger && data.enabled()) {
    // The object sits on the point at once and the area plays the object's animation; the flight
    // stops here and its completion never runs, so a hand lets its character go now.
    world().tweens().pauseAll(t);
    releaseCharacter();
    t.setLocalPosition({0, 0, 0});
    if (auto* animator = area.getComponent<platform::Animator>()) animator->play(animationToTrigger->name);
    if (auto* areaItem = area.getComponent<Interactable>()) areaItem->isAllowToChangeAnimation = false;
  }
  lastInteractedWithObject = &area;
  return true;
}

void Interactable::sortIntoArea(PlacingObjectData& data, const std::string& layer) {
  // World sorting uses its own layer, so the one passed in has no effect for such an area.
  if (data.isToUseWorldSpace)
    ChangeMySortingOrderAccordingToWorld();
  else
    ChangeMySortingOrderAccordingToPlace(data.getSortingOrderToPlace(), layer);
}

// Index is a position in arrayOfAreasToCollideWith, the result one in the area's points, or -1
// when none can be used.
int Interactable::FindNearestAvailableChildPointInArea(int Index) {
  if (Index < 0 || Index >= static_cast<int>(arrayOfAreasToCollideWith.size())) return -1;
  auto* collider = arrayOfAreasToCollideWith[Index].get();
  auto* data = collider ? collider->gameObject().getComponent<PlacingObjectData>() : nullptr;
  if (!data || data->arrayOfPoints.empty()) return -1;
  const Vec3 p = transform().position();
  auto distanceTo = [&](const Ref<platform::Transform>& ref) {
    auto* point = ref.get();
    if (!point) return kTakenPoint;  // a point gone from the scene can hold nothing
    // Below any real distance, so a thing still attached to one of these points keeps it.
    if (transform().parent() == point) return -1.0f;
    if (point->childCount() == 0) return glm::distance(p, point->position());
    return kTakenPoint;
  };
  const auto& points = data->arrayOfPoints;
  // Distances of 100 (taken), 3 and 1.5 move the answer from -1 to 1 and then to 2. If all are
  // taken it stays -1, as 100 is not less than 100; of two equal distances the earlier point wins.
  float best = distanceTo(points[0]);
  int answer = best == kTakenPoint ? -1 : 0;
  for (size_t j = 1; j < points.size(); ++j)
    if (const float d = distanceTo(points[j]); d < best) {
      best = d;
      answer = static_cast<int>(j);
    }
  return answer;
}

// --- sounds ------------------------------------------------------------------------------------

void Interactable::PlayARandomPlaceOrItemSound(const std::vector<platform::AudioClipRef>& PODSounds,
                                               bool isLoop, const Ref<platform::AudioSource>& mySource) {
  auto* sounds = SoundManager::instance.get();
  // The area's sounds replace the thing's own. A looping area without an audio source therefore
  // stays silent rather than falling back to them. Single sounds need the SoundManager, loops do
  // not.
  if (!PODSounds.empty()) {
    const auto& clip = randomClip(PODSounds);
    if (isLoop) {
      if (auto* source = mySource.get()) {
        source->setClip(clip);
        source->play();
      }
    } else if (sounds) {
      sounds->PlayEffect(clip);
    }
  } else if (!arrayOfObjectPlacedSounds.empty()) {
    if (isLoopType)
      PlayLoopSound();
    else if (sounds)
      sounds->PlayEffect(randomClip(arrayOfObjectPlacedSounds));
  }
}

void Interactable::PlayLoopSound() {
  auto* source = myAudioSource.get();
  if (!source || arrayOfObjectPlacedSounds.empty()) return;
  source->setClip(randomClip(arrayOfObjectPlacedSounds));
  source->play();
}

void Interactable::StopLoopSound() {
  loop_audio::stop(myAudioSource);
}

// --- ground ------------------------------------------------------------------------------------

void Interactable::DetectNearestGround(bool onGround) {
  auto& t = transform();
  const Vec3 p = t.position();
  auto& physics = world().physics2d();
  // With onGround set, ground within 0.1 means the thing already stands and needs no fall;
  // otherwise the ray decides.
  if (onGround) {
    for (auto* c : physics.overlapCircleAll(xy(p), 0.1f)) {
      platform::log::info(c->gameObject().name);
      if (c->gameObject().tag == tags::Ground) {
        isOnGround = true;
        ChangeMySortingOrderAccordingToWorld();
        return;
      }
    }
  }
  const platform::GameObject* nearest = nullptr;
  // Also the limit: ground whose position is 100 or more away is not taken. The distance runs to
  // the ground object's position, not to where the ray hits it.
  float best = 100;
  for (auto& hit : physics.raycastAll(xy(p), {0, -1})) {
    const auto& o = hit.collider->gameObject();
    if (o.tag != tags::Ground) continue;
    if (const float d = glm::distance(o.transform().position(), p); d < best) {
      best = d;
      nearest = &o;
    }
  }
  // No ground below to settle on: the object goes back to its start rather than hang in the air or
  // stay where the finger left it, so nothing is ever lost off-screen.
  if (!nearest) {
    ResetMe();
    return;
  }
  const Ref<Interactable> self(this);
  // The world order is worked out from the height, so sorting waits for the landing; done earlier,
  // it would use the height the thing fell from.
  platform::tweens::moveYTo(t, nearest->transform().position().y, 0.5f).onComplete([self] {
    if (auto* s = self.get()) {
      // Set before sorting, because the room is sorted only for a thing that is on the ground.
      s->isOnGround = true;
      s->ChangeMySortingOrderAccordingToWorld();
      thudOnFloor(*s);
    }
  });
}

// --- going back --------------------------------------------------------------------------------

void Interactable::ResetMe() {
  releaseCharacter();
  auto& t = transform();
  if (drop_.redropping) {
    // The drop from a full start area found no place either: the object stays where that drop
    // began, drawn as it was at its start.
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, initSortingLayer);
    isAllowToDrag = initAllowToDrag;
    return;
  }
  // The way back depends on what the thing hung on at the start: nothing, an area itself, a
  // top-level object, a point of an area, or something deeper. A start parent that no longer
  // exists reads as null and takes the first way.
  platform::Transform* start = initParent.get();
  auto backTo = [&](platform::Transform* parent, Vec3 localPosition) {
    // Scale and position are local, so the parent has to be set before them.
    t.setParent(parent);
    t.setLocalScale(originalScale);
    t.setLocalPosition(localPosition);
    t.setRotation(originalRotation);
    isOnGround = initIsOnGround;
  };
  if (!start) {
    if (gameObject().tag == tags::Balloon) {
      // Back where it was itself picked up (not where the last thing was), also from inside an
      // area (a bin's point): kept there, the point would count from the area's point.
      t.setParent(nullptr);
      t.setLocalScale(originalScale);
      t.setLocalPosition(drop_.pickUpPoint);
      t.setRotation(originalRotation);
      isOnGround = initIsOnGround;
    } else {
      backTo(nullptr, originalPosition);
    }
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, initSortingLayer);
  } else if (auto* area = start->gameObject().getComponent<PlacingObjectData>()) {
    backTo(start, originalPosition);
    platform::log::info("Resetting Item " + area->gameObject().name);
    ChangeMySortingOrderAccordingToPlace(area->getSortingOrderToPlace(), initSortingLayer);
    if (area->sortObjectAccordingToPlace) area->SortItemsAccordingToPlacingObject();
    sprite_sorting::setActiveSpritesLayer(gameObject(), initSortingLayer);
  } else if (!start->parent()) {
    backTo(start, originalPosition);
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, initSortingLayer);
  } else if (auto* startArea = start->parent()->gameObject().getComponent<PlacingObjectData>()) {
    // The old point may have been filled in the meantime, so the area is asked for a free one.
    resetOntoStartArea(*startArea);
  } else {
    // Here the thing goes to the origin of its start parent, not to originalPosition.
    backTo(start, {0, 0, 0});
    // Drawn as at its start too: left on the drag layer it would show through whatever hides it.
    ChangeMySortingOrderAccordingToPlace(initSortingOrder, initSortingLayer);
  }
  isAllowToDrag = initAllowToDrag;
  // Comes last so that, for a thing that started on the ground, the order by height replaces the
  // start order set above.
  if (isOnGround) ChangeMySortingOrderAccordingToWorld();
}

void Interactable::resetOntoStartArea(PlacingObjectData& area) {
  auto& t = transform();
  const auto& points = area.arrayOfPoints;
  // Takes the first free point in list order, which need not be the one the thing started on.
  for (auto& ref : points) {
    auto* point = ref.get();
    if (!point || point->childCount() != 0) continue;
    t.setParent(point);
    t.setLocalScale(originalScale);
    t.setLocalPosition({0, 0, 0});
    t.setRotation(originalRotation);
    const int order = area.getSortingOrderToPlace();
    platform::log::info(std::to_string(order) + " " + initSortingLayer);
    ChangeMySortingOrderAccordingToPlace(order, initSortingLayer);
    if (area.sortObjectAccordingToPlace) area.SortItemsAccordingToPlacingObject();
    sprite_sorting::setActiveSpritesLayer(gameObject(), initSortingLayer);
    isOnGround = initIsOnGround;
    return;
  }
  // An area without points leaves the thing where it is.
  if (points.empty()) return;
  // Every point is taken: drop the object from the last one and let the drop decide.
  auto* last = points.back().get();
  t.setParent(nullptr);
  t.setLocalScale(originalScale);
  if (last) t.setPosition(last->position());
  t.setRotation(originalRotation);
  // This drop can end in ResetMe again, which would find the same full area and drop once more
  // without end; the flag makes that inner call stop. It is set only for the length of the call.
  drop_.redropping = true;
  InteractedWith();
  drop_.redropping = false;
}

void Interactable::PickedUpAt(const Vec3& position) {
  drop_.pickUpPoint = position;
}

void Interactable::AbandonDrop() {
  auto& t = transform();
  // A flight still running would go on moving the thing after its start look is restored. With the
  // flight gone, its landing cannot be relied on to free the character, hence the release here.
  // Unlike ResetMe, parent and position are left alone.
  world().tweens().killAll(t);
  releaseCharacter();
  t.setLocalScale(originalScale);
  t.setRotation(originalRotation);
  isOnGround = initIsOnGround;
  ChangeMySortingOrderAccordingToPlace(initSortingOrder, initSortingLayer);
}

// --- draw order ---------------------------------------------------------------------------------

void Interactable::ChangeMySortingOrderAccordingToWorld() {
  const Vec3 p = transform().position();
  int base = 0;
  if (isCharacter()) {
    for (auto* c : world().physics2d().overlapCircleAll(
             xy(p), 0.4f, platform::LayerMask{physics_layers::InteractableObject})) {
      const auto& other = c->gameObject();
      // The query can return the thing's own collider, which is told apart by name; characters
      // therefore count for each other only under different names.
      if (other.name == gameObject().name || !isCharacterObject(other)) continue;
      // A collider can reach into the circle while its object stands further off, so the distance
      // between the positions is checked as well.
      if (glm::distance(other.transform().position(), p) >= 0.5f) continue;
      if (auto* character = other.getComponent<Interactable>())
        base = std::max(base, character->GetHighestSortingOrder());
    }
  }
  // Lower on the screen is drawn in front: with a screen 1080 high, y = 1 gives 540 - 10 = 530 and
  // y = -2 gives 540 + 20 = 560. A neighbouring character whose highest order is 12 raises the
  // latter to 572. Heights are cut to tenths, so closer ones can share an order.
  const int order = base + std::abs(static_cast<int>(screenHeightFromCenter) - static_cast<int>(10 * p.y));
  ChangeMySortingOrderAccordingToPlace(order, sorting_layers::Default_Layer);
  if (isOnGround)
    if (auto* manager = SortOrderManager::instance.get()) manager->SortItems();
}

void Interactable::ChangeMySortingOrderAccordingToPlace(int l, const std::string& sortingOrderLayer) {
  // Measured once, before the loops change the orders. One shift for all parts keeps their order
  // among themselves: 3, 5, 9 moved to 20 gives a shift of 17 and 20, 22, 26.
  const int shift = l - GetLowesetSortingOrder();
  const auto& o = gameObject();
  for (auto* sprite : o.getComponentsInChildren<platform::SpriteRenderer>(true)) {
    sprite->sortingLayerName = sortingOrderLayer;
    sprite->sortingOrder += shift;
  }
  for (auto* canvas : o.getComponentsInChildren<platform::Canvas>(true)) {
    canvas->sortingLayer = sortingOrderLayer;
    canvas->sortingOrder += shift;
  }
  for (auto* particles : o.getComponentsInChildren<platform::ParticleSystem>(false)) {
    particles->renderer().sortingLayerName = sortingOrderLayer;
    particles->renderer().sortingOrder += shift;
  }
}

int Interactable::GetLowesetSortingOrder() const {
  return sprite_sorting::lowestOrder(gameObject());
}

int Interactable::GetHighestSortingOrder() const {
  return sprite_sorting::highestOrder(gameObject());
}

// --- events and small helpers ------------------------------------------------------------------

void Interactable::StartAction() {
  OnTouchDown.raise();
}

void Interactable::EndAction() {
  OnTouchEnded.raise();
}

const platform::AudioClipRef& Interactable::randomClip(const std::vector<platform::AudioClipRef>& clips) {
  // The list must not be empty, which the callers check first. The result refers into the list and
  // is valid only as long as the list is unchanged.
  return clips[world().random().range(0, static_cast<int>(clips.size()))];
}

void Interactable::playOwnClip(const std::shared_ptr<const platform::AnimationClip>& clip) {
  if (!clip) return;
  if (auto* animator = gameObject().getComponent<platform::Animator>()) animator->play(clip->name);
}

void Interactable::lockCharacter(const PlacingObjectData& hand) {
  auto* character = hand.character.get();
  auto* item = character ? character->getComponent<Interactable>() : nullptr;
  // A hand without a character, or one whose character is no Interactable, locks nothing, and the
  // flight goes ahead all the same.
  if (!item) return;
  item->isAllowToDrag = false;
  // There is room for one locked character, so an earlier one has to be released before the next
  // is locked, as InteractedWith does.
  drop_.lockedCharacter = item;
}

// A character held still for a flight into its hand gets going again however the flight ends:
// completed, cut short by a new pick-up or an animation, or the object gone.
void Interactable::releaseCharacter() {
  // Dragging is set to true whatever it was before the lock. Clearing the reference makes a second
  // call do nothing, so each way a drop ends can call this.
  if (auto* character = drop_.lockedCharacter.get()) character->isAllowToDrag = true;
  drop_.lockedCharacter.reset();
}
