/*
 * Shows and hides a pop-up by switching objects on and off, tweening a scale and toggling the
 * buttons' interactable flag. Present is the core: it starts the growth and leaves everything that
 * must wait for it to the tween's completion callback. PresentPanel only picks the usual children
 * and passes them on, while Dismiss works at once, without a tween.
 */
#include "minigames/frame/pop_up.h"

#include "ads/mob_ads_network.h"
#include "core/game_manager.h"
#include "platform/animator.h"
#include "platform/transform_tweens.h"
#include "platform/tween.h"
#include "platform/ui/button.h"

namespace pop_up {

platform::GameObject* Panel(platform::GameObject& root) {
  auto& t = root.transform();
  return t.childCount() > 1 ? &t.child(1)->gameObject() : nullptr;
}

void SetButtons(platform::GameObject& panel, const std::vector<int>& buttons, bool interactable) {
  auto& t = panel.transform();
  for (int index : buttons) {
    if (index < 0 || index >= t.childCount()) continue;
    if (auto* button = t.child(index)->gameObject().getComponent<platform::Button>())
      button->interactable = interactable;
  }
}

void Present(const Presentation& p) {
  // With either object missing nothing is switched on, no tween starts and `then` is never called.
  if (!p.shown || !p.grows) return;
  p.shown->setActive(true);
  // The callback runs after this call has returned, when `p` may be gone (PresentPanel passes a
  // temporary), so it captures a Ref and copies instead of pointing into `p`.
  platform::Ref<platform::GameObject> grows = *p.grows;
  const std::vector<int> buttons = p.buttons;
  // The grown object is the panel itself, or the root whose panel holds the buttons.
  const bool growsPanel = p.grows != p.shown;
  platform::tweens::scaleTo(p.grows->transform(), p.scale, GameManager::gameSpeed)
      .onComplete([grows, buttons, growsPanel, then = p.then] {
        // The interstitial and `then` do not depend on the grown object; if that is gone by now,
        // only the button step is skipped.
        if (auto* ads = MobAdsNetwork::instance.get()) ads->ShowInterstitial();
        auto* g = grows.get();
        auto* panel = growsPanel ? g : (g ? Panel(*g) : nullptr);
        if (panel) SetButtons(*panel, buttons, true);
        if (then) then();
      });
}

void PresentPanel(platform::GameObject& root, float scale, const std::vector<int>& buttons,
                  std::function<void()> then) {
  auto& t = root.transform();
  if (t.childCount() < 2) return;
  Present({.shown = &t.child(0)->gameObject(),
           .grows = Panel(root),
           .scale = scale,
           .buttons = buttons,
           .then = std::move(then)});
}

void StopPulse(platform::GameObject& button) {
  if (auto* animator = button.getComponent<platform::Animator>()) animator->setEnabled(false);
  button.transform().setLocalScale({1, 1, 1});
}

void Dismiss(platform::GameObject& root, const std::vector<int>& buttons, const std::vector<int>& animated) {
  root.setActive(false);
  root.transform().setLocalScale({0, 0, 0});
  auto* panel = Panel(root);
  // The root is already hidden and shrunk here, so a pop-up without a panel is dismissed too.
  if (!panel) return;
  SetButtons(*panel, buttons, false);
  auto& t = panel->transform();
  for (int index : animated)
    if (index >= 0 && index < t.childCount()) StopPulse(t.child(index)->gameObject());
}

}  // namespace pop_up
