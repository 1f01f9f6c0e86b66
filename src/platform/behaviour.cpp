#include "platform/behaviour.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/world.h"

namespace platform {

Behaviour::Behaviour(const Behaviour& other) : Component(other) {}

Behaviour::~Behaviour() = default;

void Behaviour::onAttached() {
  world().registerBehaviour(this);
}

void Behaviour::onDetached() {
  routines_.clear();
  scheduled_.clear();
  world().unregisterBehaviour(this);
}

void Behaviour::onActivationChanged() {
  GameObject& o = gameObject();
  if (o.isDestroyed()) return;
  if (!awoken_ && o.activeInHierarchy()) {
    awoken_ = true;
    Awake();
  }
  const bool want = isActiveAndEnabled();
  if (want && !enableDelivered_) {
    enableDelivered_ = true;
    if (!started_) world().startPending();
    OnEnable();
  } else if (!want && enableDelivered_) {
    enableDelivered_ = false;
    OnDisable();
    // Deactivation stops timed sequences; a disabled (but active) behaviour keeps them, as the
    // engine the game was written for does.
    if (!o.activeInHierarchy()) stopAllRoutines();
  }
}

void Behaviour::hookMissing(Hook hook) {
  missingHooks_ |= hook;
  world().passListChanged(hook);
}

void Behaviour::startRoutine(Routine routine) {
  if (routine.done()) return;
  if (!gameObject().activeInHierarchy()) {
    log::error("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
    return;
  }
  routine.resume();
  if (routine.done()) return;
  if (routines_.empty()) world().passListChanged(kRoutines);
  routines_.push_back(std::move(routine));
}

void Behaviour::stopAllRoutines() {
  if (inRoutinePass_) {
    // The running sequence cannot be destroyed under itself; everything started so far goes when
    // the pass ends, sequences started after this call stay.
    stopRequested_ = true;
    stopMark_ = routines_.size();
    return;
  }
  routines_.clear();
}

int Behaviour::runningRoutines() const {
  return static_cast<int>(
      std::count_if(routines_.begin(), routines_.end(), [](const Routine& r) { return !r.done(); }));
}

void Behaviour::resumeRoutines() {
  if (routines_.empty()) return;
  const Time& t = world().time();
  inRoutinePass_ = true;
  // Sequences started during this pass are appended and first checked next frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count && !stopRequested_; ++i) {
    Routine& r = routines_[i];
    if (r.done()) continue;
    WaitState& w = r.wait();
    if (t.frameCount <= w.afterFrame) continue;
    bool ready = false;
    switch (w.kind) {
      case WaitKind::GameSeconds:
        ready = t.time + 1e-9 >= w.until;
        break;
      case WaitKind::RealSeconds:
        ready = t.unscaledTime + 1e-9 >= w.until;
        break;
      case WaitKind::Frame:
        ready = true;
        break;
      case WaitKind::Until:
        ready = !w.predicate || w.predicate();
        break;
      case WaitKind::None:
        ready = true;
        break;
    }
    if (ready) {
      // Resuming may append to routines_; take the handle, not a reference into the vector.
      Routine::Handle h = r.handle();
      h.resume();
    }
  }
  inRoutinePass_ = false;
  if (stopRequested_) {
    stopRequested_ = false;
    routines_.erase(routines_.begin(), routines_.begin() + static_cast<std::ptrdiff_t>(stopMark_));
  }
  std::erase_if(routines_, [](const Routine& r) { return r.done(); });
}

void Behaviour::invoke(std::string name, double delaySeconds, std::function<void()> call) {
  if (scheduled_.empty()) world().passListChanged(kInvokes);
  scheduled_.push_back({std::move(name), world().time().time + delaySeconds, std::move(call), nextSerial_++});
}

void Behaviour::cancelInvoke() {
  scheduled_.clear();
}

void Behaviour::cancelInvoke(const std::string& name) {
  std::erase_if(scheduled_, [&](const Scheduled& s) { return s.name == name; });
}

bool Behaviour::isInvoking(const std::string& name) const {
  return std::any_of(scheduled_.begin(), scheduled_.end(),
                     [&](const Scheduled& s) { return s.name == name; });
}

void Behaviour::runDueInvokes() {
  if (scheduled_.empty()) return;
  const double now = world().time().time + 1e-9;
  const std::uint64_t passStart = nextSerial_;
  // Calls may schedule or cancel others, so pick one due call at a time; calls scheduled during the
  // pass wait for the next frame (a call that re-schedules itself at delay 0 runs once a frame).
  for (;;) {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(),
                           [&](const Scheduled& s) { return s.at <= now && s.serial < passStart; });
    if (it == scheduled_.end()) return;
    auto call = std::move(it->call);
    scheduled_.erase(it);
    call();
  }
}

}  // namespace platform
