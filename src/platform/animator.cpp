/*
 * Plays keyframe clips by binding them once and then writing sampled values every frame. Binding
 * resolves each usable track to a target, a property and a raw pointer into the clip, valid while
 * bound_ holds the controller, and records the starting values for rebind(). An advance settles
 * the clock first, cutting the step into spans at loop ends, then writes the tracks and last calls
 * the events. Setters and events can call back into the animator in the middle of this, so stop()
 * changes playSerial_ to end the pass.
 */
#include "platform/animator.h"

#include <algorithm>

#include "platform/animation_operations.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform {
namespace {
// As for tweens: summed float frame deltas within this of a clip's end have reached it.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// bound_ stays null in the copy, so its first bind resolves the tracks against its own object and
// not the original's.
Animator::Animator(const Animator& other)
    : Behaviour(other), controller(other.controller), speed(other.speed), playOnEnable(other.playOnEnable) {}

void Animator::Awake() {
  bindIfNeeded();
}

void Animator::OnEnable() {
  if (!playOnEnable.empty()) play(playOnEnable);
}

void Animator::Update() {
  // A controller replaced since the last frame is bound here, which stops playback. playOnEnable
  // is not consulted, so nothing moves until play(), rebind() or the next enable.
  bindIfNeeded();
  advance(static_cast<double>(world().time().deltaTime) * std::max(0.0f, speed));
}

const std::vector<std::shared_ptr<const AnimationClip>>& Animator::clips() const {
  static const std::vector<std::shared_ptr<const AnimationClip>> none;
  return controller ? controller->clips : none;
}

const AnimationClip* Animator::currentClip() const {
  return current_ >= 0 ? bindings_[static_cast<size_t>(current_)].clip : nullptr;
}

bool Animator::isPlaying() const {
  return current_ >= 0 && !finished_ && isActiveAndEnabled();
}

void Animator::stop() {
  current_ = -1;
  time_ = 0;
  finished_ = false;
  ++playSerial_;
}

void Animator::play(const std::string& clipName) {
  bindIfNeeded();
  const auto it = std::find_if(bindings_.begin(), bindings_.end(),
                               [&](const ClipBinding& b) { return b.clip->name == clipName; });
  if (it == bindings_.end()) {
    log::error("Animator on '" + name() + "' has no clip named '" + clipName + "'");
    return;
  }
  // Restarting the clip that is already current also goes through stop(), so an advance in
  // progress notices it.
  stop();
  current_ = static_cast<int>(it - bindings_.begin());
}

void Animator::rebind() {
  bindIfNeeded();
  for (const DefaultValue& d : defaults_)
    if (GameObject* o = d.target.get()) d.property->set(*o, d.value);
  stop();
  if (!playOnEnable.empty()) play(playOnEnable);
}

void Animator::bindIfNeeded() {
  if (controller == bound_) return;
  // Compared by pointer, so the same controller is bound once. Letting go of the old one may free
  // its clips, which is why the bindings that point into them are cleared before anything else.
  bound_ = controller;
  bindings_.clear();
  defaults_.clear();
  stop();
  if (!bound_) return;
  for (const auto& clip : bound_->clips) {
    if (clip)
      bindClip(clip);
    else
      log::error("Animator on '" + name() + "': controller '" + bound_->name + "' lists an empty clip");
  }
}

void Animator::bindClip(const std::shared_ptr<const AnimationClip>& clip) {
  ClipBinding binding{clip.get(), {}, {}};
  const std::string where = "Animator on '" + name() + "', clip '" + clip->name + "': ";
  for (const AnimationTrack& track : clip->tracks) {
    Transform* t = track.path.empty() ? &transform() : transform().find(track.path);
    if (!t) {
      log::error(where + "no object at '" + track.path + "'; its track is skipped");
      continue;
    }
    const AnimatedProperty* property = findAnimatedProperty(track.property);
    if (!property) {
      log::error(where + "unknown property '" + track.property + "'; its track is skipped");
      continue;
    }
    // sample() uses a binary search, which needs ordered keys; equal times pass this check.
    if (!std::is_sorted(track.keys.begin(), track.keys.end(),
                        [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; })) {
      log::error(where + "keys of '" + track.path + "' " + track.property +
                 " are not in time order; its track is skipped");
      continue;
    }
    // Without keys sample() would give 0; skipping the track leaves the property as it is.
    if (track.keys.empty()) continue;
    GameObject& target = t->gameObject();
    binding.tracks.push_back({Ref<GameObject>(target), property, &track});
    // A property driven by several clips or tracks is recorded once. After a change of controller
    // the value read is whatever pose the previous one left.
    const bool known = std::any_of(defaults_.begin(), defaults_.end(), [&](const DefaultValue& d) {
      return d.target == &target && d.property == property;
    });
    if (!known) defaults_.push_back({Ref<GameObject>(target), property, property->get(target)});
  }
  for (const AnimationEvent& e : clip->events) binding.events.push_back(&e);
  // Stable, so events at the same time keep the clip's order.
  std::stable_sort(binding.events.begin(), binding.events.end(),
                   [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
  bindings_.push_back(std::move(binding));
}

void Animator::advance(double delta) {
  if (current_ < 0 || finished_) return;
  // Property setters and events may restart, stop or rebind this animator (an "active" track
  // re-enabling it, an event calling play). The pass ends as soon as that happens, before the
  // binding (which may then be gone) is touched again; `keep` keeps the clip alive meanwhile.
  const std::shared_ptr<const AnimatorController> keep = bound_;
  const unsigned serial = playSerial_;
  const ClipBinding& binding = bindings_[static_cast<size_t>(current_)];
  const double length = std::max(0.0f, binding.clip->length);
  // A clip of zero length must not loop: the loop below would subtract 0 for ever.
  const bool loop = binding.clip->loop && length > 0;

  std::vector<Span> spans;
  double from = time_;
  double to = from + delta;
  for (;;) {
    // For a looping clip of 1 s at 0.9 with a delta of 0.3, `to` is 1.2: the first pass records
    // [0.9, 1], the second [0, 0.2), and time_ ends at 0.2.
    if (to + kTimeEpsilon < length) {
      spans.push_back({from, to, false});
      time_ = to;
      break;
    }
    spans.push_back({from, length, true});
    if (!loop) {
      time_ = length;
      finished_ = true;
      break;
    }
    to -= length;
    from = 0;
    time_ = 0;
    // Landing on the end leaves time_ at 0; events at time 0 then wait for the next advance, whose
    // span starts there.
    if (to <= 0) break;
  }

  // Tracks are written once, at the final position, however many spans were crossed.
  const float at = static_cast<float>(time_);
  for (size_t i = 0; playSerial_ == serial && i < binding.tracks.size(); ++i) {
    const TrackBinding& t = binding.tracks[i];
    if (GameObject* o = t.target.get()) t.property->set(*o, t.track->sample(at));
  }
  GameObject& self = gameObject();
  for (const Span& span : spans) {
    for (size_t i = 0; playSerial_ == serial && i < binding.events.size(); ++i) {
      const AnimationEvent& e = *binding.events[i];
      // An event exactly at an open span's end is left to the next span, which starts there, so it
      // is called once and not twice.
      if (e.time < span.from || e.time > span.to || (e.time == span.to && !span.closed)) continue;
      if (e.call) {
        e.call(self);
      } else if (!animation_operations::call(e.operation, self)) {
        log::error("Animation event '" + e.operation + "' of clip '" + binding.clip->name +
                   "' has no receiver on '" + self.name + "'");
      }
    }
  }
}

}  // namespace platform
