#pragma once
// Input: touches, the pointer emulated from the first touch, keys, and named virtual axes and
// buttons. Front-ends (window, headless runner), replay scripts and tests inject the same events;
// everything injected takes effect at the next beginFrame, which the world calls at the start of
// each frame, so the whole frame reads one consistent state.
//
// Touch phases, per finger, frame by frame:
//  - the frame a finger went down reports Began (at its latest position if it also moved);
//  - later frames report Moved when its position changed since the previous frame, else Stationary;
//  - the frame after it lifted reports Ended (Canceled when the front-end cancelled it), once,
//    and the touch is gone the frame after;
//  - a finger that went down and up between two frames still gets its Began frame and then its
//    Ended frame: an event that would overwrite a change already made this frame waits for the
//    next frame, so no tap is ever lost. Keys and virtual buttons follow the same rule.
// Touch indices follow the order the fingers went down.
//
// Multi-touch off: at most one touch exists. A finger that goes down while another one is
// reported is ignored until it lifts; a finger that goes down in the frame the reported one ends
// waits for the next frame. Switching multi-touch off cancels every touch but the first.
//
// Pointer emulation (button 0 only): the pointer follows the first finger that went down while no
// finger was the pointer; it went down in that touch's Began frame, is held until the touch ends,
// and went up in its Ended / Canceled frame. mousePosition keeps the last position afterwards.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/math.h"

namespace platform {

class World;
class VirtualButton;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions in pixels, origin at the bottom left of the screen.
struct Touch {
  int fingerId = -1;
  Vec2 position{0, 0};
  Vec2 deltaPosition{0, 0};  // since the previous frame; zero in the Began frame
  TouchPhase phase = TouchPhase::Canceled;
};

// Back is the device back key (Escape on desktop).
enum class Key { Back, Space, Left, Right, Up, Down, Enter };

class Input {
 public:
  explicit Input(World&) {}

  // Applies the events injected since the previous call.
  void beginFrame();

  // --- injection (front-ends, tests, replay scripts): effective at the next beginFrame ----------
  void touchDown(int fingerId, Vec2 pixel);
  void touchMove(int fingerId, Vec2 pixel);
  void touchUp(int fingerId);
  void touchCancel(int fingerId);
  void keyDown(Key key);
  void keyUp(Key key);

  // --- touches -----------------------------------------------------------------------------------
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // An index outside 0..touchCount()-1 is logged and reads as a Canceled touch of finger -1.
  Touch touch(int index) const;
  // The touch of a finger this frame, if it is reported.
  std::optional<Touch> touchOfFinger(int fingerId) const;
  bool multiTouchEnabled() const { return multiTouch_; }
  // Something above the game (a full-screen ad) takes the screen: a touch that began this frame
  // vanishes, every other ends this frame as Canceled, and their fingers are ignored until they
  // lift. Called right after beginFrame.
  void cancelAll();
  // The same for one finger (a tap that something above the game took for itself).
  void cancel(int fingerId);
  void setMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

  // --- pointer emulation of the first touch ------------------------------------------------------
  bool mouseButtonDown(int button) const { return button == 0 && pointerDown_; }
  bool mouseButton(int button) const { return button == 0 && pointerHeld_; }
  bool mouseButtonUp(int button) const { return button == 0 && pointerUp_; }
  Vec3 mousePosition() const { return {pointerPosition_, 0}; }
  // The pointer finger this frame (down, held or released this frame), if any.
  std::optional<int> pointerFinger() const;

  // --- keys ----------------------------------------------------------------------------------------
  bool keyDownThisFrame(Key key) const { return keys_[index(key)].down; }
  bool keyHeld(Key key) const { return keys_[index(key)].held; }
  bool keyUpThisFrame(Key key) const { return keys_[index(key)].up; }

  // --- virtual axes and buttons (fed by the on-screen joystick and buttons) ---------------------
  // "Fire1", the standard fire button, is the primary pointer: held while the first touch (a
  // mouse press in the window, a finger, a replay's down) is down, down and up in its Began and
  // Ended / Canceled frames. It follows nothing else; setButton does not change it.
  static constexpr const char* kFire1 = "Fire1";
  // Axes are plain values in -1..1 (clamped), set at once; an unknown axis reads 0.
  float axis(const std::string& name) const;
  void setAxis(const std::string& name, float value);
  // Buttons have went-down / went-up edges, so setButton is an injected event like a key. The
  // on-screen buttons change them during the UI event pass instead, so a press counts in the same
  // frame as the touch that made it.
  bool buttonDown(const std::string& name) const;
  bool button(const std::string& name) const;
  bool buttonUp(const std::string& name) const;
  void setButton(const std::string& name, bool held);

 private:
  void cancelWhere(const std::function<bool(int fingerId)>& chosen);
  friend class VirtualButton;
  struct Switch {
    bool held = false, down = false, up = false;
    // Applies one press / release; false when it must wait for the next frame.
    bool apply(bool press);
  };
  struct Event {
    enum Kind { Down, Move, Up, Cancel, KeyChange, ButtonChange } kind;
    int finger = 0;
    Vec2 position{0, 0};
    Key key = Key::Back;
    std::string button{};
    bool press = false;
  };
  struct Record {
    Touch touch;
    Vec2 previous{0, 0};  // position at the end of the previous frame
  };

  static int index(Key key) { return static_cast<int>(key); }
  Record* findRecord(int fingerId);
  // Applies one touch event; false when it must wait for the next frame.
  bool applyTouch(const Event& e);
  void updatePointer();
  void applyButtonNow(const std::string& name, bool held);

  std::vector<Event> queue_;
  std::vector<Record> touches_;  // reported touches in the order their fingers went down
  std::set<int> ignored_;        // fingers held down but not reported (multi-touch off)
  bool multiTouch_ = true;
  std::optional<int> pointer_;  // finger the pointer follows while it is down
  bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
  std::optional<int> releasedPointer_;  // finger whose release is reported this frame
  Vec2 pointerPosition_{0, 0};
  std::array<Switch, static_cast<size_t>(Key::Enter) + 1> keys_{};
  std::map<std::string, float> axes_;
  std::map<std::string, Switch> buttons_;
};

}  // namespace platform
