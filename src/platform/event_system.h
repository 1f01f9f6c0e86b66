#pragma once
// EventSystem: the world's UI event pass (process(), right after input is sampled each frame) and
// the UI queries the game makes about the pointer.
//
// Every reported touch is a pointer of its own, so a joystick and a button work together. When a
// finger goes down, the top-most raycast-target graphic under it (Canvas::drawOrder, top first) is
// hit; the press goes to the nearest handler at or above that object that takes presses, a later
// drag to the nearest that takes drags (see PointerHandler). A drag past pixelDragThreshold
// (immediately for sliders, scroll bars and joysticks) goes to the drag handler; when that is not
// the press handler, the press is released and can no longer click. On release the press handler
// gets its click when the finger is over it (or its children) again; a cancelled touch never clicks.
//
// Selection: nothing is ever selected by a press or a click (the play world ignores touches while
// something is selected, so a tapped button must not stay selected); only setSelectedGameObject
// selects, and a destroyed selection reads as none.
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

namespace platform {

class World;
class Component;
class GameObject;
class PointerHandler;
struct Touch;

class EventSystem {
 public:
  explicit EventSystem(World& world) : world_(world) {}

  void process();

  // Over any raycast target now: the finger's touch this frame, or the pointer (first touch) while
  // it is down or was released this frame. No such touch: false.
  bool isPointerOverGameObject(int fingerId) const;
  bool isPointerOverGameObject() const;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void setSelectedGameObject(GameObject* object) { selected_ = object; }

  // The object of the top-most raycast-target graphic at a pixel, or nullptr.
  GameObject* raycastTop(Vec2 pixel) const;
  // Screen centre of a UI element's rectangle (the screen's for a root canvas). An object that is
  // not laid out on a canvas is logged and gives (-1, -1), off the screen, so a tap there hits nothing.
  Vec2 rectCenter(GameObject& object) const;

  float pixelDragThreshold = 10;

 private:
  struct Pointer {
    int finger = 0;
    Vec2 pressPosition{0, 0};
    Ref<Component> press;
    Ref<Component> drag;
    bool dragging = false;
    bool clickable = true;
  };
  void pressBegan(const Touch& t);
  void pointerMoved(Pointer& p, const Touch& t);
  void pointerReleased(const Pointer& p, const Touch& t);

  World& world_;
  std::vector<Pointer> pointers_;
  Ref<GameObject> selected_;
};

}  // namespace platform
