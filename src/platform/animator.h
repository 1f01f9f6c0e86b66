#pragma once
// Animator: plays the clips of its controller on its object and the object's descendants.
//
// - Tracks bind to their objects (by path) and properties when the animator awakes, or when it
//   first needs them after its controller was set or replaced; the values found then are the
//   default pose that rebind() restores. A track whose object or property is missing is skipped
//   with one log line at bind time.
// - Playback advances in the animator's Update by the frame's game delta x speed, so it stands
//   still at time scale 0 and while the animator is disabled or inactive. After each advance the
//   current clip's tracks are sampled, then the events whose times were crossed are called in time
//   order (once per loop). An event that starts another clip ends the event pass.
// - A looping clip wraps around; any other clip holds its last frame and stops.
// - Enabling the animator (re)starts the clip named by playOnEnable, when set; otherwise playback
//   resumes where it was.
#include <memory>
#include <string>
#include <vector>

#include "platform/animated_property.h"
#include "platform/animation_clip.h"
#include "platform/behaviour.h"

namespace platform {

class Animator : public Behaviour {
  PLATFORM_COMPONENT(Animator)
 public:
  Animator() = default;
  // Copies configuration only (controller, speed, playOnEnable); bindings and playback start fresh.
  Animator(const Animator& other);

  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;  // negative speeds count as 0
  std::string playOnEnable;

  // Restarts the named clip from 0 (sampled on the next advance). An unknown name is logged and
  // changes nothing.
  void play(const std::string& clipName);
  // The clip playing or holding its last frame; nullptr before any play or after rebind().
  const AnimationClip* currentClip() const;
  // A current clip that will advance: not finished, and the animator active and enabled.
  bool isPlaying() const;
  // Puts every animated property of every clip back to the default pose, then goes back to the
  // playOnEnable clip from its start (or to no clip).
  void rebind();
  // The controller's clips in its order (empty without a controller).
  const std::vector<std::shared_ptr<const AnimationClip>>& clips() const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  struct TrackBinding {
    Ref<GameObject> target;
    const AnimatedProperty* property;
    const AnimationTrack* track;
  };
  struct ClipBinding {
    const AnimationClip* clip;
    std::vector<TrackBinding> tracks;
    std::vector<const AnimationEvent*> events;  // by time
  };
  struct DefaultValue {
    Ref<GameObject> target;
    const AnimatedProperty* property;
    float value;
  };
  // Playback positions crossed by one advance: [from, to), or [from, to] at a clip's end.
  struct Span {
    double from, to;
    bool closed;
  };

  void bindIfNeeded();
  void bindClip(const std::shared_ptr<const AnimationClip>& clip);
  void stop();
  void advance(double delta);

  std::shared_ptr<const AnimatorController> bound_;  // keeps the bound clips alive
  std::vector<ClipBinding> bindings_;                // clips of bound_ in order (missing clips skipped)
  std::vector<DefaultValue> defaults_;
  int current_ = -1;  // index into bindings_
  double time_ = 0;   // into the current loop
  bool finished_ = false;
  unsigned playSerial_ = 0;  // changes whenever playback is restarted, stopped or rebound
};

}  // namespace platform
