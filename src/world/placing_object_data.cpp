/*
 * Gives a placing area its drop points, its trigger collider and the drawing order and layer for
 * what is put there. In automatic mode order and layer are read from the reference sprite at each
 * request, so they follow its changes; in manual mode, or without a reference, the stored values
 * are returned.
 */
#include "world/placing_object_data.h"

#include <utility>

#include "core/names.h"
#include "platform/log.h"
#include "world/interactable.h"
#include "world/loop_audio.h"
#include "world/sprite_sorting.h"

int PlacingObjectData::getSortingOrderToPlace() {
  if (!isManualMode)
    if (auto* reference = objectForReference_SP.get())
      sortingOrderOfPlacingObject = reference->sortingOrder + 1;
  return sortingOrderOfPlacingObject;
}

const std::string& PlacingObjectData::getSortingLayerNameToPlace() {
  if (!isManualMode)
    if (auto* reference = objectForReference_SP.get())
      sortingLayerNameOfPlacingObject = reference->sortingLayerName;
  return sortingLayerNameOfPlacingObject;
}

std::string PlacingObjectData::restingLayer() {
  return character ? getSortingLayerNameToPlace() : sorting_layers::Default;
}

void PlacingObjectData::OnEnable() {
  if (isAutoGet) {
    // Rebuilt at each enable, so switching the area off and on does not list a child twice.
    arrayOfPoints.clear();
    for (auto* child : transform().children()) arrayOfPoints.emplace_back(child);
  }
  if (!isManualMode)
    if (auto* reference = objectForReference_SP.get())
      sortingOrderOfPlacingObject = reference->sortingOrder + 1;
}

void PlacingObjectData::Start() {
  myCollider2D = gameObject().getComponent<platform::Collider2D>();
  if (auto* collider = myCollider2D.get())
    collider->setTrigger(true);
  else
    platform::log::info("PlacingObjectData on '" + gameObject().name +
                        "' has no 2D collider; nothing can be placed there");
  if (gameObject().tag == tags::handObject && !character)
    platform::log::info("PlacingObjectData on '" + gameObject().name + "': hand area without its character");
  if (isLoopType) myAudioSource = &loop_audio::addSource(gameObject(), ClipVolume);
}

void PlacingObjectData::PlayObjectPlacedEvent(platform::Transform& point) {
  if (!OnObjectPlaced.hasSubscribers()) return;
  platform::log::info("placed");
  OnObjectPlaced.raise(point);
}

// Numbers are handed out per sprite and rise as the items lie lower, so lower items are drawn over
// higher ones. In automatic mode a reference order of 10 gives a base of 11; the second item's
// first sprite gets 12 and the next sprite 13.
void PlacingObjectData::SortItemsAccordingToPlacingObject() {
  auto items = gameObject().getComponentsInChildren<Interactable>(false);
  std::vector<float> heights;
  heights.reserve(items.size());
  for (auto* item : items) heights.push_back(item->transform().position().y);
  sprite_sorting::sortHighestFirst(items, heights);
  int order = getSortingOrderToPlace();
  for (size_t i = 1; i < items.size(); ++i)
    for (auto* sprite : items[i]->gameObject().getComponentsInChildren<platform::SpriteRenderer>(false))
      sprite->sortingOrder = ++order;
}

// Start adds a source just for isLoopType areas; with none, this does nothing.
void PlacingObjectData::StopLoopSound() {
  loop_audio::stop(myAudioSource);
}
