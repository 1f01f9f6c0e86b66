// The game's sorting layer names are the engine's draw table, back to front: a name the engine does
// not know would draw everything of a carried or resting thing in "Default", behind the room.
#include "core/names.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "platform/sorting_layer.h"

namespace {

TEST(Names, SortingLayersAreTheEnginesDrawOrder) {
  constexpr std::array<std::string_view, 4> game{sorting_layers::Default, sorting_layers::Default_Layer,
                                                 sorting_layers::Character_Layer, sorting_layers::Drag_Layer};
  for (size_t i = 0; i < game.size(); ++i) {
    EXPECT_EQ(game[i], platform::kSortingLayers[i]) << i;
    EXPECT_EQ(platform::sortingLayerIndex(game[i]), static_cast<int>(i)) << game[i];
  }
}

}  // namespace
