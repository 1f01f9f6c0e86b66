#pragma once
// MaleClothesChangingScript: an arrow button of a clothes rack (a tap activity). The rack is a
// parent whose children are garments, one shown at a time; direction 1 shows the next garment,
// 0 the previous one, wrapping at both ends; any other direction only sounds. All buttons share one
// counter: the first entry of the class-wide lists, which every button's rack parents are appended
// to when it starts. The lists are recorded afresh in each room: entering a room again starts from
// the garments its scene shows, never from a counter left over from an earlier visit. The counter
// follows the rack's garments as they are laid elsewhere and come back, so the rack always shows one.
#include <vector>

#include "platform/audio_clip.h"
#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "world/tap_activity.h"

class MaleClothesChangingScript : public platform::Behaviour, public TapActivity {
  PLATFORM_COMPONENT(MaleClothesChangingScript)
 public:
  static inline platform::Ref<MaleClothesChangingScript> instance;

  std::vector<platform::Ref<platform::GameObject>> clothesParentList;
  int direction = 0;
  platform::AudioClipRef tapSound;
  static inline std::vector<int> startingPointOfEachList;
  static inline std::vector<int> maxCountOfEachList;

  void Awake() override;
  void Start() override;

  void StartActivity() override;
  void StopActivity() override;
  void ShowNextCloth();
  // A garment of rackParent has left the rack for somewhere else (returned empty) or come back to
  // its slot: the rack shows exactly one garment again, the one that came back, or else the one
  // that now stands where the shown one stood. Racks other than the shared counter's are left be.
  void FollowRack(const platform::GameObject& rackParent, const platform::GameObject* returned);

  static void ResetStatics();

 private:
  // A rack parent of the room the lists were recorded in; gone once that room is left.
  static inline platform::Ref<platform::GameObject> recordedRoomRack;

  // The shared counter moves one garment on (step 1) or back (step -1).
  void step(int by);
  // The rack of the shared counter, with the counter kept within its garments; null when there is
  // none or it holds no garment.
  platform::GameObject* countedRack() const;
};
