#pragma once
// Pop-up panels of the rooms: what each room's extras add (a story book and a photo frame in the
// bedroom, a photo album and a camera in the living room, a recipe book with its bowl picker in the
// kitchen), and the pieces they share. Every panel is a canvas of its own over a dimmed room, with a
// close button; the back key closes it too, and the room stays frozen while it is shown
// (PopUpPanel). The props that open them join the room's suspension, so a shown panel cannot be
// opened again under itself.
#include <string>

#include "platform/math.h"
#include "scenes/room_builder.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace rooms {

// A prop that is tapped (sprite, collider, SortOrderScript), frozen with the room.
platform::GameObject& PanelProp(RoomBuilder& room, const SpriteDef& def);

// A hidden pop-up: its canvas (holding PopUpPanel, the object to show), and the panel in its middle
// of `size` reference units, where the close button sits at the top right corner.
struct PopUpDef {
  std::string name;
  platform::Vec2 size{1200, 800};
};
struct PopUp {
  platform::GameObject& canvas;
  platform::Transform& panel;
};
PopUp AddPopUp(RoomBuilder& room, const PopUpDef& def);

void AddBedroomPanels(RoomBuilder& room);
void AddLivingRoomPanels(RoomBuilder& room);
void AddKitchenPanels(RoomBuilder& room);

}  // namespace rooms
