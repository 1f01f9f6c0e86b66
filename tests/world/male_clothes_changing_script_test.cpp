/*
 * Checks arrow buttons that step through the children of a rack, showing one garment at a time.
 * Rack builds three buttons over one parent, and presses go through simulated taps on their
 * positions. The buttons keep their place in static lists that outlive a single button, so the
 * tests look at those lists as well as at the garment shown, and check that a new room starts them
 * afresh.
 */
#include "world/male_clothes_changing_script.h"

#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/audio/recording_backend.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "support/room_fixture.h"
#include "world/camera_hold.h"
#include "world/sort_order_script.h"

using namespace platform;
using testing_support::RoomFixture;
using testing_support::TestWorld;

namespace {
// A rack of four garments with one shown, and its arrow buttons at x -3 (direction 0), 3
// (direction 1) and 6 (direction 2).
struct Rack {
  TestWorld tw;
  RoomFixture room{tw};
  GameObject* parent = nullptr;

  explicit Rack(int shown) {
    auto batch = room.batch();
    parent = &tw->createObject("Rack");
    for (int i = 0; i < 4; ++i)
      tw->createObject("Garment" + std::to_string(i), &parent->transform()).setActive(i == shown);
    const AudioClipRef tap = tw->audio().makeClip("tap", std::vector<std::int16_t>(441, 0));
    for (auto [direction, x] : {std::pair{0, -3.0f}, {1, 3.0f}, {2, 6.0f}}) {
      auto& b = room.pickable("Button" + std::to_string(direction), {x, 0});
      auto& arrow = b.addComponent<MaleClothesChangingScript>();
      arrow.direction = direction;
      arrow.tapSound = tap;
      arrow.clothesParentList.emplace_back(*parent);
    }
  }
  // Gives the first active garment, or -1 when none is shown.
  int shown() const {
    for (int i = 0; i < 4; ++i)
      if (parent->transform().child(i)->gameObject().activeSelf()) return i;
    return -1;
  }
  void press(float x) { room.tap({x, 0}); }
};
}  // namespace

TEST(MaleClothesChangingScript, TheArrowsStepThroughTheRackAndWrapAtBothEnds) {
  Rack rack(3);
  rack.tw.frames(1);
  // From garment 3 of four, a step on gives 4, which wraps to 0; a step back from 0 wraps to 3,
  // and one more gives 2.
  rack.press(3);
  EXPECT_EQ(rack.shown(), 0);
  rack.press(-3);
  EXPECT_EQ(rack.shown(), 3);
  rack.press(-3);
  EXPECT_EQ(rack.shown(), 2);
  // Both buttons share one counter (recorded once per button, only the first entry is used).
  EXPECT_EQ(MaleClothesChangingScript::startingPointOfEachList, (std::vector<int>{2, 3, 3}));
  EXPECT_EQ(MaleClothesChangingScript::maxCountOfEachList, (std::vector<int>{4, 4, 4}));
  // One step on and one back return to 2, which works because both buttons move the same first
  // entry.
  rack.press(3);
  rack.press(-3);
  EXPECT_EQ(rack.shown(), 2);
}

TEST(MaleClothesChangingScript, EveryPressSoundsAndHoldsTheCameraButAnUnknownDirectionChangesNothing) {
  Rack rack(1);
  rack.tw.frames(1);
  rack.room.touchDown({6, 0});
  EXPECT_TRUE(CameraHold::stop);
  rack.room.release();
  EXPECT_FALSE(CameraHold::stop);
  EXPECT_EQ(rack.shown(), 1);
  rack.press(3);
  const auto starts = rack.tw->audio().recording()->starts();
  // One start comes from the button with direction 2 and one from the step after it, so a press
  // that changes no garment is still heard.
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0].clip, "tap");
  EXPECT_EQ(starts[0].source, "SoundManager");
}

TEST(MaleClothesChangingScript, EachRoomRecordsItsRackAfresh) {
  Rack rack(1);
  rack.tw.frames(1);
  rack.press(3);
  EXPECT_EQ(rack.shown(), 2);
  // The room is left: its rack and buttons go; the next room's rack starts from its own garment.
  rack.tw->destroy(*rack.parent);
  // The buttons go together with the rack, since they hold references to it and had recorded its
  // entries.
  for (int d = 0; d < 3; ++d) rack.tw->destroy(*rack.tw->find("Button" + std::to_string(d)));
  rack.tw.frames(1);
  auto& next = rack.tw->createObject("NextRack");
  for (int i = 0; i < 3; ++i)
    rack.tw->createObject("Coat" + std::to_string(i), &next.transform()).setActive(i == 0);
  auto& arrow = rack.tw->createObject("Arrow").addComponent<MaleClothesChangingScript>();
  arrow.direction = 1;
  arrow.clothesParentList.emplace_back(next);
  rack.tw.frames(1);
  // The old room's lists held three entries, one per button. A single entry now, starting at 0
  // with 3 coats, shows that they were emptied and not added to.
  EXPECT_EQ(MaleClothesChangingScript::startingPointOfEachList, std::vector<int>{0});
  EXPECT_EQ(MaleClothesChangingScript::maxCountOfEachList, std::vector<int>{3});
  // Called directly, as this arrow was given no collider to tap; the step goes from 0 to 1.
  arrow.ShowNextCloth();
  EXPECT_TRUE(next.transform().child(1)->gameObject().activeSelf());
}
