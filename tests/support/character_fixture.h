#pragma once
// A room with a character bar for character tests, on top of RoomFixture: a 30 x 2 bar under the
// main camera with five standing points 2 units apart (open or closed), a panel button on a canvas,
// a floor, and characters built with the structure the game relies on: body and head as children
// 0 and 1, the emoji button and close button as children 2 and 3, hand areas under "LeftArm_3" and
// "RightArm_3", an eye area and a head area with one placing point each.
#include <string>
#include <vector>

#include "support/room_fixture.h"
#include "world/character_bar_controller.h"
#include "world/character_manager.h"

namespace testing_support {

class CharacterFixture {
 public:
  // Standing points at x -4, -2, 0, 2, 4 and y -6; the floor spans x -5..5, y -5..-3.
  static constexpr int kPoints = 5;

  explicit CharacterFixture(TestWorld& tw, float barWidth = 30);

  TestWorld& tw;
  RoomFixture room;
  CharacterBarController* bar = nullptr;
  platform::GameObject* panelButton = nullptr;
  platform::GameObject* floor = nullptr;

  // A character standing on the bar's point `point`.
  CharacterManager& inBar(const std::string& name, int point);
  // A character standing on the floor at `at`, out of the bar.
  CharacterManager& inRoom(const std::string& name, platform::Vec2 at);
  // A character sitting on point `point` of the area.
  CharacterManager& inArea(const std::string& name, PlacingObjectData& area, int point);

  platform::Transform& standingPoint(int i) const { return *bar->arrayOfStandingPoints[i]; }
  // Lets the closing at the room's start end, opens the bar and waits until it is open and the
  // emoji controls in it have shrunk.
  void openBar();
  // An item that may rest in the character's hands, eye and head areas.
  Interactable& holdable(const std::string& name, platform::Vec2 at, const CharacterManager& owner);
  // Object dropped into the area's first point (a held thing).
  void putOn(Interactable& item, const platform::Transform& area);

 private:
  CharacterManager& build(const std::string& name, platform::Transform* parent, platform::Vec2 at);
};

// The character's emoji controls (children 2 and 3) scale.
float emojiScale(const CharacterManager& c);

}  // namespace testing_support
