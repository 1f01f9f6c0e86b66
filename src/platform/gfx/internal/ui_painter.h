#pragma once
// Drawing of the UI canvases over the world: an overlay pass (kUiOverlayOrder) that the window and
// headless screenshots both run. Every graphic of Canvas::drawOrder, back to front, at its screen
// rectangle (layout is in the world's screen pixels, stretched to the target if its size differs):
//  - Image: its sprite rasterised at the rectangle's pixel size (a plain rectangle of its colour
//    without one), tinted by displayColor() (so a Button's pressed and disabled tints show);
//    Sliced keeps the sprite's borders, Filled shows fillAmount of it (Horizontal, Vertical, or
//    Radial360 as a fan from the centre, measured on the rectangle's own square); preserveAspect
//    fits the sprite inside the rectangle.
//  - RawImage: its texture (sprite art by name) stretched over the rectangle.
//  - Text: DejaVu Sans at fontSize reference units times the element's scale, aligned in its
//    rectangle.
//  - Sprite-less images of on-screen controls are friendly discs: a VirtualJoystick's base (with a
//    knob at knobOffset() unless its handle has a graphic of its own), its handle, and a
//    VirtualButton, darker while pressed.
// Graphics inside a ScrollRect's content are clipped to its viewport. Rotation is ignored, as in
// layout.
namespace platform {
class World;
}

namespace platform::gfx {

class Renderer;

inline constexpr int kUiOverlayOrder = 100;

void drawUi(World& world, Renderer& target);

}  // namespace platform::gfx
