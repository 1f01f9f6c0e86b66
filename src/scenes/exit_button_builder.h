#pragma once
// A room's button to the room selection screen, in the top right corner of the screen. It joins
// the buttons of the scene's EnableDisableItems when there is one (build that first). Rooms call
//
//   AddExitButton(world);
namespace platform {
class Button;
class World;
}  // namespace platform

platform::Button& AddExitButton(platform::World& world);
