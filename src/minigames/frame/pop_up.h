#pragma once
// The mini-games' pop-ups: a root whose second child, the panel, holds the buttons (by index). A
// pop-up grows into view over GameManager.gameSpeed, and only then are the interstitial shown and
// its buttons made live, so a tap during the growth does nothing. Dismissal puts it back hidden.
#include <functional>
#include <vector>

#include "platform/game_object.h"

namespace pop_up {

// The panel of a pop-up (child 1 of the root), or nothing when the pop-up has none.
platform::GameObject* Panel(platform::GameObject& root);
// The UI buttons of the panel's children at those indices that exist (a missing one is skipped).
void SetButtons(platform::GameObject& panel, const std::vector<int>& buttons, bool interactable);

struct Presentation {
  platform::GameObject* shown = nullptr;  // switched on: the root, or its first child
  platform::GameObject* grows = nullptr;  // grows to `scale`: the root, or the panel
  float scale = 1;
  std::vector<int> buttons{};    // panel children made interactable once grown
  std::function<void()> then{};  // the game's own step after the buttons
};
// Switches `shown` on and grows `grows`; when grown, the interstitial, then the buttons.
void Present(const Presentation& p);
// The usual darts-style presentation: first child on, the panel grows to `scale`.
void PresentPanel(platform::GameObject& root, float scale, const std::vector<int>& buttons,
                  std::function<void()> then = {});

// Root off, back to scale 0, the buttons non-interactable; for those in `animated` the animator is
// stopped and the scale restored to 1.
void Dismiss(platform::GameObject& root, const std::vector<int>& buttons,
             const std::vector<int>& animated = {});

// A button's scale animator off and its scale back to (1, 1, 1) (the Hit button's pulse).
void StopPulse(platform::GameObject& button);

}  // namespace pop_up
