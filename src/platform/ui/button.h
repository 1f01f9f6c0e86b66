#pragma once
// Button: runs its onClick actions when a finger that went down on it is lifted over it again,
// while it is interactable (a disabled Button component takes no press at all; the press then goes
// to whatever handles it further up). Its target graphic is the Image on the same object, tinted
// normalColor, pressedColor while a finger holds it and is over it, or disabledColor while not
// interactable. A click does not select the button: the event system's selection stays empty.
#include <functional>
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/transient.h"

namespace platform {

class Image;

class Button final : public Component, public PointerHandler {
  PLATFORM_COMPONENT(Button)
 public:
  bool interactable = true;
  std::vector<std::function<void()>> onClick;
  Color normalColor = Color::white();
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};

  bool isPressed() const { return press_->finger && press_->over; }
  Color tint() const;
  Image* targetGraphic() const;
  // Runs the onClick actions now, in order (also for scripts); listeners added meanwhile wait.
  void click();

  bool takesPress() const override { return true; }
  void onPointerDown(const PointerEvent& e) override;
  void onPointerStay(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onPointerClick(const PointerEvent& e) override;

 private:
  struct Press {
    std::optional<int> finger;
    bool over = false;
  };
  void track(const PointerEvent& e);
  Transient<Press> press_;
};

}  // namespace platform
