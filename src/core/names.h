#pragma once
// The tag, physics layer and sorting layer names the game compares and sets, each written once. The
// strings are what the scenes and the engine know them by, so they must not change.

// Object tags.
namespace tags {
inline constexpr const char* Untagged = "Untagged";  // the engine's tag for an object without one
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* Ground = "Ground";  // floor and surfaces that objects settle on
inline constexpr const char* Character = "Character";
inline constexpr const char* handObject = "handObject";  // a character's hand area
inline constexpr const char* trash = "trash";
inline constexpr const char* Balloon = "Balloon";
inline constexpr const char* liquid = "liquid";  // a full drinkable vessel
inline constexpr const char* maleDress = "maleDress";
inline constexpr const char* femaleDress = "femaleDress";
inline constexpr const char* Thread = "Thread";
inline constexpr const char* lock = "lock";
inline constexpr const char* DropDownButton = "DropDownButton";
// The outdoor scenery's moving things, removed where their path ends.
inline constexpr const char* cloud = "cloud";
inline constexpr const char* car = "car";
inline constexpr const char* tyre = "tyre";  // a car's wheel, turned as it drives
// The lawn's garden.
inline constexpr const char* flowerPot = "flowerPot";
inline constexpr const char* seedBag = "seedBag";
inline constexpr const char* waterBucket = "waterBucket";
}  // namespace tags

// Physics layers that picking and overlap queries filter on.
namespace physics_layers {
inline constexpr const char* InteractableObject = "InteractableObject";  // every Interactable
inline constexpr const char* TappableObject = "TappableObject";          // switchers and state changers
}  // namespace physics_layers

// Sorting layers of the play world (the engine draws them back to front in this order).
namespace sorting_layers {
inline constexpr const char* Default = "Default";                  // resting on a placing point
inline constexpr const char* Default_Layer = "Default_Layer";      // on the ground, depth-sorted
inline constexpr const char* Character_Layer = "Character_Layer";  // standing in the character bar
inline constexpr const char* Drag_Layer = "Drag_Layer";            // carried, or flying to a point
}  // namespace sorting_layers
