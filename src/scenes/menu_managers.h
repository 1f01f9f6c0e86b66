#pragma once
// The managers every menu screen (main menu, loading screen, room selection) starts with.
namespace platform {
class World;
}

namespace shell_ui {

// GameManager, a SoundManager with its two sources and the common click, and a screen fader.
void addManagers(platform::World& world);

}  // namespace shell_ui
