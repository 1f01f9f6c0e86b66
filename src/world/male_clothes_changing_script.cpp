/*
 * Steps a clothes rack through its garments by switching one child off and another on. Start
 * records counts and starting indexes, a tap or ShowNextCloth goes through step, and FollowRack
 * sets the display right after a garment leaves or returns. Both step and FollowRack call
 * countedRack first, which brings the shared counter in line with the children the rack has now.
 */
#include "world/male_clothes_changing_script.h"

#include "core/sound_manager.h"
#include "platform/audio_source.h"
#include "platform/global_reset.h"
#include "platform/log.h"
#include "world/camera_hold.h"

namespace {
platform::globals::ResetRegistration reset(&MaleClothesChangingScript::ResetStatics);
TapActivityRegistration<MaleClothesChangingScript> row("MaleClothesChangingScript");
}  // namespace

void MaleClothesChangingScript::ResetStatics() {
  instance.reset();
  startingPointOfEachList.clear();
  maxCountOfEachList.clear();
  recordedRoomRack.reset();
}

void MaleClothesChangingScript::Awake() {
  instance = this;
}

void MaleClothesChangingScript::Start() {
  // While no rack is recorded the lists are emptied; once a button has recorded one, those
  // starting after it append to them.
  if (!recordedRoomRack) {
    startingPointOfEachList.clear();
    maxCountOfEachList.clear();
  }
  for (const auto& ref : clothesParentList) {
    auto* parent = ref.get();
    if (!parent) {
      platform::log::info("MaleClothesChangingScript on '" + gameObject().name + "': an empty rack entry");
      continue;
    }
    if (!recordedRoomRack) recordedRoomRack = parent;
    const auto& garments = parent->transform().children();
    maxCountOfEachList.push_back(static_cast<int>(garments.size()));
    for (size_t i = 0; i < garments.size(); ++i)
      if (garments[i]->gameObject().activeSelf()) {
        startingPointOfEachList.push_back(static_cast<int>(i));
        break;
      }
  }
}

void MaleClothesChangingScript::StartActivity() {
  CameraHold::stop = true;
  if (auto* sounds = SoundManager::instance.get())
    if (auto* source = sounds->effectSource.get(); source && tapSound) source->playOneShot(tapSound);
  if (direction == 1)
    step(1);
  else if (direction == 0)
    step(-1);
}

void MaleClothesChangingScript::StopActivity() {
  CameraHold::stop = false;
}

void MaleClothesChangingScript::ShowNextCloth() {
  step(1);
}

// Pairs this button's own first rack with the shared first counter. An index past the end goes
// back to 0: with index 3 and three garments left, garment 0 is next.
platform::GameObject* MaleClothesChangingScript::countedRack() const {
  if (startingPointOfEachList.empty() || maxCountOfEachList.empty() || clothesParentList.empty())
    return nullptr;
  auto* rack = clothesParentList.front().get();
  if (!rack) return nullptr;
  // Garments come and go (laid on the bed, carried), so the count is the rack's as it is now.
  const int count = static_cast<int>(rack->transform().childCount());
  maxCountOfEachList.front() = count;
  // Leaves before the index is checked, so an emptied rack keeps its index until garments are
  // back.
  if (count == 0) return nullptr;
  int& shown = startingPointOfEachList.front();
  if (shown < 0 || shown >= count) shown = 0;
  return rack;
}

void MaleClothesChangingScript::step(int by) {
  auto* rack = countedRack();
  if (!rack) return;
  const int count = maxCountOfEachList.front();
  int& shown = startingPointOfEachList.front();
  auto setShown = [rack](int index, bool active) {
    if (auto* garment = rack->transform().child(index)) garment->gameObject().setActive(active);
  };
  // Hiding comes before showing: on a rack with one garment both calls hit the same child, and the
  // other order would leave it hidden.
  setShown(shown, false);
  // Of three garments, index 2 goes on to 0, and index 0 goes back to 2.
  if (by > 0)
    shown = shown + 1 == count ? 0 : shown + 1;
  else
    shown = shown == 0 ? count - 1 : shown - 1;
  setShown(shown, true);
}

void MaleClothesChangingScript::FollowRack(const platform::GameObject& rackParent,
                                           const platform::GameObject* returned) {
  if (clothesParentList.empty() || clothesParentList.front().get() != &rackParent) return;
  auto* rack = countedRack();
  if (!rack) return;
  // With the second of three garments (index 1) taken away, the index stays 1 and now names the
  // former third one.
  int& shown = startingPointOfEachList.front();
  if (returned && returned->transform().parent() == &rack->transform())
    shown = returned->transform().siblingIndex();
  const auto& garments = rack->transform().children();
  for (size_t i = 0; i < garments.size(); ++i)
    garments[i]->gameObject().setActive(static_cast<int>(i) == shown);
}
