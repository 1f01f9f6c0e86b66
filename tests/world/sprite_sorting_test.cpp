#include "world/sprite_sorting.h"

#include <gtest/gtest.h>

#include <random>

namespace {
// The exchange sort the rooms used before: each position, from the first, swaps with every later
// one standing higher. Kept here as the reference for the depth order.
std::vector<int> exchangeSortHighestFirst(std::vector<int> items, std::vector<float> heights) {
  for (size_t a = 0; a < items.size(); ++a)
    for (size_t b = a + 1; b < items.size(); ++b)
      if (heights[a] < heights[b]) {
        std::swap(items[a], items[b]);
        std::swap(heights[a], heights[b]);
      }
  return items;
}

std::vector<int> sorted(const std::vector<float>& heights) {
  std::vector<int> items(heights.size());
  for (size_t i = 0; i < items.size(); ++i) items[i] = static_cast<int>(i);
  sprite_sorting::sortHighestFirst(items, heights);
  return items;
}
}  // namespace

TEST(SpriteSorting, SameOrderAsTheExchangeSortForDistinctHeights) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    const size_t n = random() % 60;
    std::vector<float> heights;
    std::uniform_real_distribution<float> y(-5, 5);
    for (size_t i = 0; i < n; ++i) heights.push_back(y(random));
    std::vector<int> items(n);
    for (size_t i = 0; i < n; ++i) items[i] = static_cast<int>(i);
    ASSERT_EQ(sorted(heights), exchangeSortHighestFirst(items, heights)) << "round " << round;
  }
}

TEST(SpriteSorting, EqualHeightsKeepTheirListOrder) {
  // The exchange sort gave {2, 1, 0} for the first case and {0, 2, 4, 3, 1} for the second: two
  // things on one floor line swapped depth whenever a third stood higher behind them.
  const std::vector<std::pair<std::vector<float>, std::vector<int>>> cases{
      {{2, 2, 3}, {2, 0, 1}},
      {{3, 0, 2, 0, 2}, {0, 2, 4, 1, 3}},
      {{-1, -1, -1, -1}, {0, 1, 2, 3}},
      {{}, {}},
  };
  for (const auto& [heights, expected] : cases) EXPECT_EQ(sorted(heights), expected);
}
