/*
 * Checks that the scene table maps each listed number to one name, and that an addition clashing
 * with a number or a name is refused, logged and leaves the table as it was.
 */
#include "shell/scene_table.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

TEST(SceneTable, NumbersNameTheirScenes) {
  const std::pair<int, const char*> named[] = {
      {0, "0-Main Menu"},    {1, "1-Selection"},    {2, "2-Kitchen"},         {3, "3-Bedroom"},
      {6, "biliard"},        {7, "Space Shooter"},  {8, "Toys Catching"},     {10, "Baloon Shooting"},
      {11, "1-Lobby"},       {12, "4-Gaming Room"}, {13, "5-House Exterior"}, {14, "6-Lawn"},
      {15, "7-Living Room"}, {16, "Fishing Scene"},
  };
  for (auto [number, name] : named) EXPECT_EQ(SceneTable::NameOf(number), name) << number;
  // Covers the gaps inside the numbering (4, 5 and 9) as well as values on either side of it;
  // these give an empty result, not a neighbouring scene.
  for (int number : {-1, 4, 5, 9, 17, 1000}) EXPECT_EQ(SceneTable::NameOf(number), std::nullopt) << number;
}

TEST(SceneTable, ANumberOrNameAlreadyTakenIsRefusedWithALineAndTheFirstStays) {
  struct Case {
    int number;
    const char* name;
    const char* why;
  };
  // The first two clash by number, the third brings a free number with a name already in use, so
  // both directions of the mapping are guarded.
  const Case cases[] = {
      {SceneTable::kKitchen, "8-Attic", "number 2 is already \"2-Kitchen\""},
      {7, "8-Attic", "number 7 is already \"Space Shooter\""},
      {40, "2-Kitchen", "the name already has a number"},
  };
  for (const Case& c : cases) {
    // A new world per case lets the log be compared as a whole: exactly one line, from this
    // refusal.
    testing_support::TestWorld tw;
    const auto before = SceneTable::Entries();
    EXPECT_FALSE(SceneTable::Add(c.number, c.name)) << c.number;
    EXPECT_EQ(SceneTable::Entries(), before) << c.number;
    EXPECT_EQ(tw.logLines(), std::vector<std::string>{"error: scene table: \"" + std::string(c.name) +
                                                      "\" is not numbered: " + c.why});
  }
  // Number 40 was free when it was refused for its name, so it must not count as built afterwards.
  EXPECT_FALSE(SceneTable::IsBuilt(40));
  EXPECT_TRUE(SceneTable::IsBuilt(7));
  EXPECT_TRUE(SceneTable::IsBuilt(SceneTable::kLawn));
  EXPECT_TRUE(SceneTable::IsBuilt(SceneTable::kKitchen));
}
