#pragma once
// Sorting layers of the play world, back to front. Within a layer a higher sorting order draws in
// front; equal (layer, order) pairs draw in the creation order of their renderers (later in front).
#include <array>
#include <string_view>

namespace platform {

inline constexpr std::array<std::string_view, 4> kSortingLayers{"Default", "Default_Layer", "Character_Layer",
                                                                "Drag_Layer"};

// Position of the layer in kSortingLayers. An unknown name draws with "Default"; it is logged once
// per name so a misspelt scene shows up without flooding the log every frame.
int sortingLayerIndex(std::string_view name);

}  // namespace platform
