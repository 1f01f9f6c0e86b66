// Tells the room freeze (EnableDisableItems) how to switch the play world's things: draggable
// objects and characters through Interactable::isAllowToDrag, cupboards through their LockerObject,
// and which room cameras to hold (CameraController, then CameraController1).
#include <optional>

#include "core/enable_disable_items.h"
#include "world/camera_controller.h"
#include "world/camera_controller1.h"
#include "world/interactable.h"
#include "world/locker_object.h"

using platform::GameObject;

namespace {

[[maybe_unused]] const bool registered = [] {
  EnableDisableItems::Hooks& hooks = EnableDisableItems::hooks();
  hooks.draggable = {[](GameObject& o) -> std::optional<bool> {
                       if (auto* item = o.getComponent<Interactable>()) return item->isAllowToDrag;
                       return std::nullopt;
                     },
                     [](GameObject& o, bool on) { o.getComponent<Interactable>()->isAllowToDrag = on; }};
  hooks.locker = {[](GameObject& o) -> std::optional<bool> {
                    if (auto* l = o.getComponent<LockerObject>()) return l->enabled();
                    return std::nullopt;
                  },
                  [](GameObject& o, bool on) { o.getComponent<LockerObject>()->setEnabled(on); }};
  hooks.cameras = {[]() -> platform::Behaviour* { return CameraController::instance.get(); },
                   []() -> platform::Behaviour* { return CameraController1::instance.get(); }};
  return true;
}();

}  // namespace
