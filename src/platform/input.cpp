/*
 * Queues injected touch, key and button events and applies them in one pass per frame, turning
 * them into touch phases, switch edges and pointer state. The appliers report whether an event is
 * used up; one that is not goes back into the queue for the next frame. Fingers in ignored_ have
 * their events swallowed until they lift. The pointer is worked out last, because it reads the
 * phases the events have just set.
 */
#include "platform/input.h"

#include <algorithm>

#include "platform/log.h"

namespace platform {
namespace {
bool finished(TouchPhase p) {
  return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}
}  // namespace

// Returns true when the change is used up, even if it did nothing. For a press and a release
// queued together, the press sets held and down, then the release sees down and returns false.
// This frame shows down, and the next applies the release and shows up.
bool Input::Switch::apply(bool press) {
  if (press) {
    if (held) return true;  // repeats change nothing
    if (up) return false;   // released this frame: the new press belongs to the next one
    held = down = true;
  } else {
    if (!held) return true;
    if (down) return false;  // pressed this frame: keep its down frame, release in the next
    held = false;
    up = true;
  }
  return true;
}

void Input::touchDown(int fingerId, Vec2 pixel) {
  queue_.push_back({.kind = Event::Down, .finger = fingerId, .position = pixel});
}
void Input::touchMove(int fingerId, Vec2 pixel) {
  queue_.push_back({.kind = Event::Move, .finger = fingerId, .position = pixel});
}
void Input::touchUp(int fingerId) {
  queue_.push_back({.kind = Event::Up, .finger = fingerId});
}
void Input::touchCancel(int fingerId) {
  queue_.push_back({.kind = Event::Cancel, .finger = fingerId});
}
void Input::keyDown(Key key) {
  queue_.push_back({.kind = Event::KeyChange, .key = key, .press = true});
}
void Input::keyUp(Key key) {
  queue_.push_back({.kind = Event::KeyChange, .key = key, .press = false});
}
void Input::setButton(const std::string& name, bool held) {
  queue_.push_back({.kind = Event::ButtonChange, .button = name, .press = held});
}

void Input::beginFrame() {
  // Ended and cancelled touches have had their one reported frame. They go before the queue is
  // read, so that a waiting down of the same finger can start a new touch below.
  std::erase_if(touches_, [](const Record& r) { return finished(r.touch.phase); });
  for (Record& r : touches_) {
    // Taken before the events are applied, so the delta covers all moves of the frame: x going
    // from 10 to 14 to 19 gives a delta of 9.
    r.previous = r.touch.position;
    r.touch.phase = TouchPhase::Stationary;  // until the events and the final position say otherwise
  }
  if (!multiTouch_) {
    for (size_t i = 1; i < touches_.size(); ++i) {
      touches_[i].touch.phase = TouchPhase::Canceled;
      // Finished touches are already erased, so these fingers are still down. Ignoring them
      // swallows their later moves and their lift, which would otherwise be logged as errors once
      // the record is gone.
      ignored_.insert(touches_[i].touch.fingerId);
    }
  }
  for (Switch& k : keys_) k.down = k.up = false;
  for (auto& [name, b] : buttons_) b.down = b.up = false;

  // Once one event of a finger, key or button waits, all its later ones wait too (order kept).
  std::vector<Event> waiting;
  std::set<int> waitingFingers;
  std::set<int> waitingKeys;
  std::set<std::string> waitingButtons;
  for (const Event& e : queue_) {
    bool applied = false;
    switch (e.kind) {
      case Event::KeyChange:
        // The waiting test comes first, so that apply is not even called for a key whose earlier
        // event is still held back.
        applied = !waitingKeys.contains(index(e.key)) && keys_[index(e.key)].apply(e.press);
        if (!applied) waitingKeys.insert(index(e.key));
        break;
      case Event::ButtonChange:
        applied = !waitingButtons.contains(e.button) && buttons_[e.button].apply(e.press);
        if (!applied) waitingButtons.insert(e.button);
        break;
      default:
        applied = !waitingFingers.contains(e.finger) && applyTouch(e);
        if (!applied) waitingFingers.insert(e.finger);
        break;
    }
    if (!applied) waiting.push_back(e);
  }
  // Waiting events keep their order and stand ahead of whatever is injected before the next call.
  queue_ = std::move(waiting);

  for (Record& r : touches_) {
    Touch& t = r.touch;
    if (t.phase == TouchPhase::Began) {
      t.deltaPosition = {0, 0};
      continue;
    }
    t.deltaPosition = t.position - r.previous;
    // Compared with the start of the frame, so a finger that moved and came back stays Stationary.
    // Ended and Canceled are left alone.
    if (t.phase == TouchPhase::Stationary && t.position != r.previous) t.phase = TouchPhase::Moved;
  }
  updatePointer();
}

void Input::cancelAll() {
  cancelWhere([](int) { return true; });
}

void Input::cancel(int fingerId) {
  cancelWhere([fingerId](int finger) { return finger == fingerId; });
}

// A touch in its Began frame is erased, while an older one stays as Canceled until the next
// beginFrame removes it. Finished touches are skipped: their fingers have no lift to come that
// would take them out of ignored_ again.
void Input::cancelWhere(const std::function<bool(int fingerId)>& chosen) {
  std::erase_if(touches_, [&](Record& r) {
    if (finished(r.touch.phase) || !chosen(r.touch.fingerId)) return false;
    ignored_.insert(r.touch.fingerId);
    if (r.touch.phase == TouchPhase::Began) return true;
    r.touch.phase = TouchPhase::Canceled;
    return false;
  });
  // The pointer has no record here when its touch was erased above. Clearing it first keeps
  // updatePointer from reporting a release for a press that was withdrawn.
  if (pointer_ && !findRecord(*pointer_)) {
    // The pointer went down this frame: the game never sees it at all.
    pointer_.reset();
    pointerDown_ = pointerHeld_ = false;
  }
  updatePointer();
}

// The result points into touches_, so it holds only until a touch is added or erased.
Input::Record* Input::findRecord(int fingerId) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const Record& r) { return r.touch.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

// True means the event is done with, whether it changed a touch, was swallowed or was logged as an
// error.
bool Input::applyTouch(const Event& e) {
  const int f = e.finger;
  Record* r = findRecord(f);
  switch (e.kind) {
    case Event::Down:
      if (ignored_.contains(f)) return true;
      if (r) {
        if (finished(r->touch.phase)) return false;  // the same finger again, after its Ended frame
        r->touch.position = e.position;              // a repeated down is only a move
        return true;
      }
      if (!multiTouch_ && !touches_.empty()) {
        const bool othersLive = std::any_of(touches_.begin(), touches_.end(),
                                            [](const Record& o) { return !finished(o.touch.phase); });
        if (!othersLive) return false;  // the reported finger ends this frame: take this one next frame
        ignored_.insert(f);
        return true;
      }
      touches_.push_back({{f, e.position, {0, 0}, TouchPhase::Began}, e.position});
      return true;
    case Event::Move:
      if (ignored_.contains(f)) return true;
      if (!r) {
        log::error("Input: finger " + std::to_string(f) + " moved but is not down");
        return true;
      }
      if (finished(r->touch.phase)) return false;
      r->touch.position = e.position;
      return true;
    default:  // Up, Cancel
      // The lift of an ignored finger is swallowed and also ends the ignoring, so its next down
      // counts as a new touch.
      if (ignored_.erase(f) > 0) return true;
      if (!r || finished(r->touch.phase)) {
        log::error("Input: finger " + std::to_string(f) + " lifted but is not down");
        return true;
      }
      if (r->touch.phase == TouchPhase::Began) return false;  // keep its Began frame
      r->touch.phase = e.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      return true;
  }
}

void Input::updatePointer() {
  pointerDown_ = pointerUp_ = false;
  releasedPointer_.reset();
  if (pointer_) {
    const Record* r = findRecord(*pointer_);
    // Read before the pointer is let go, so that the position of the release is the one that
    // remains.
    if (r) pointerPosition_ = r->touch.position;
    if (!r || finished(r->touch.phase)) {
      pointerUp_ = true;
      pointerHeld_ = false;
      // Lets pointerFinger still name the finger in the frame that reports its release.
      releasedPointer_ = pointer_;
      pointer_.reset();
    }
  }
  // A frame that reports a release takes up no new pointer. If finger 2 begins in the frame finger
  // 1 ends, it is passed over, and by the next frame it is no longer Began.
  if (pointer_ || pointerUp_) return;
  for (const Record& r : touches_) {
    if (r.touch.phase != TouchPhase::Began) continue;
    pointer_ = r.touch.fingerId;
    pointerDown_ = pointerHeld_ = true;
    pointerPosition_ = r.touch.position;
    return;
  }
}

Touch Input::touch(int index) const {
  if (index < 0 || index >= touchCount()) {
    log::error("Input: no touch at index " + std::to_string(index) + " (" + std::to_string(touchCount()) +
               " touches)");
    return {};
  }
  return touches_[static_cast<size_t>(index)].touch;
}

// Finds Ended and Canceled touches too, as they stay in the list for their last frame.
std::optional<Touch> Input::touchOfFinger(int fingerId) const {
  for (const Record& r : touches_)
    if (r.touch.fingerId == fingerId) return r.touch;
  return std::nullopt;
}

std::optional<int> Input::pointerFinger() const {
  return pointer_ ? pointer_ : releasedPointer_;
}

float Input::axis(const std::string& name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

void Input::setAxis(const std::string& name, float value) {
  axes_[name] = std::clamp(value, -1.0f, 1.0f);
}

bool Input::buttonDown(const std::string& name) const {
  // Tested before the map, so an entry stored under this name is not read. The lookup uses find,
  // so asking for an unknown button adds nothing.
  if (name == kFire1) return pointerDown_;
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.down;
}
bool Input::button(const std::string& name) const {
  if (name == kFire1) return pointerHeld_;
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.held;
}
bool Input::buttonUp(const std::string& name) const {
  if (name == kFire1) return pointerUp_;
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.up;
}

// Acts in the current frame, outside the queue. If the button was already pressed in this frame, a
// release cannot apply yet and is queued, so the down edge shows now and the up edge after the
// next beginFrame.
void Input::applyButtonNow(const std::string& name, bool held) {
  if (!buttons_[name].apply(held)) setButton(name, held);
}

}  // namespace platform
