#include "shell/scene_table.h"

#include <gtest/gtest.h>

TEST(SceneTable, NumbersNameTheirScenes) {
  const std::pair<int, const char*> named[] = {
      {0, "0-Main Menu"},    {1, "1-Selection"},    {2, "2-Kitchen"},         {3, "3-Bedroom"},
      {6, "biliard"},        {7, "Space Shooter"},  {8, "Toys Catching"},     {10, "Baloon Shooting"},
      {11, "1-Lobby"},       {12, "4-Gaming Room"}, {13, "5-House Exterior"}, {14, "6-Lawn"},
      {15, "7-Living Room"}, {16, "Fishing Scene"},
  };
  for (auto [number, name] : named) EXPECT_EQ(SceneTable::NameOf(number), name) << number;
  for (int number : {-1, 4, 5, 9, 17, 1000}) EXPECT_EQ(SceneTable::NameOf(number), std::nullopt) << number;
}
