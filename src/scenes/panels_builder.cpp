/*
 * Supplies the two halves of a room's pop-up: the prop that is tapped and the hidden panel it can
 * open. The caller fills the returned panel with content and shows the pop-up by activating its
 * canvas, which carries the dimmer, the board and the close button with it.
 */
#include "scenes/panels_builder.h"

#include "activities/pop_up_panel.h"
#include "core/enable_disable_items.h"
#include "platform/audio.h"
#include "platform/game_object.h"
#include "platform/physics/collider2d.h"
#include "platform/ui/image.h"
#include "platform/world.h"
#include "ui/shell_ui.h"
#include "world/sort_order_script.h"

namespace rooms {

namespace {
// Above the room's own UI, below the settings panel and the rate-us prompt.
constexpr int kPanelOrder = 400;
}  // namespace

platform::GameObject& PanelProp(RoomBuilder& room, const SpriteDef& def) {
  platform::GameObject& o = room.sprite(def);
  o.addComponent<platform::BoxCollider2D>().setSize(def.size);
  o.addComponent<SortOrderScript>();
  room.suspension().tapObject.emplace_back(o);
  return o;
}

PopUp AddPopUp(RoomBuilder& room, const PopUpDef& def) {
  platform::World& world = room.world();
  platform::GameObject& canvas = shell_ui::canvas(world, def.name, kPanelOrder);
  canvas.addComponent<PopUpPanel>().closeSound = world.audio().clip("whoosh");
  shell_ui::dimmer(world, canvas.transform(), def.name + "Dim");
  platform::Transform& panel =
      shell_ui::image(world, canvas.transform(), def.name + "Board", "shell/panel", {.size = def.size})
          .transform();
  // The click handler runs long after this function has returned, so it holds a Ref and checks it
  // before use.
  const platform::Ref<platform::GameObject> shown(canvas);
  shell_ui::button(world, panel, def.name + "Close", "shell/button_close",
                   {.anchor = {1, 1}, .at = {-20, -20}, .size = {150, 150}}, [shown] {
                     if (platform::GameObject* c = shown.get()) c->setActive(false);
                   });
  // Closing only deactivates the canvas in the same way, so one pop-up can be shown again and
  // again.
  canvas.setActive(false);
  return {canvas, panel};
}

}  // namespace rooms
