/*
 * Puts one button on a canvas of its own and sends its press to a handler on that same canvas,
 * then lists the button with the scene's EnableDisableItems if one is found.
 */
#include "scenes/exit_button_builder.h"

#include "core/enable_disable_items.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "shell/exit_button_handler.h"
#include "ui/shell_ui.h"

platform::Button& AddExitButton(platform::World& world) {
  platform::GameObject& canvas = shell_ui::canvas(world, "ExitButtonCanvas");
  auto& handler = canvas.addComponent<ExitButtonHandler>();
  // The callback keeps a Ref and checks it, so a press does nothing once the handler is gone.
  platform::Ref<ExitButtonHandler> ref = handler;
  platform::Button& button =
      shell_ui::button(world, canvas.transform(), "ExitButton", "shell/button_map",
                       {.anchor = {1, 1}, .at = {-120, -120}, .size = {180, 180}}, [ref] {
                         if (auto* h = ref.get()) h->GotoSelection();
                       });
  if (auto* items = world.findObjectOfType<EnableDisableItems>(true))
    items->buttons.push_back(button.gameObject());
  return button;
}
