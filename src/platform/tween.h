#pragma once
// Tweens: animations of one value of a target object over a duration, advanced by the world once a
// frame after scheduled calls (completion steps run there, on the main thread).
//
// Contract (docs/architecture.md, "Tweens"):
// - A tween starts on its first advance after its delay: `begin` runs then (so start values are
//   read at start, not at creation) and returns the step that receives the eased progress. Every
//   tween eases with kDefaultEase unless told otherwise; its final step receives exactly 1 (0 after
//   an even number of yoyo loops).
// - Tweens advance in game time (they stand still at time scale 0) unless setIgnoreTimeScale.
// - Every tween knows its target. Once the target is destroyed (or its object is marked for
//   destruction) the tween dies silently: no step, no completion.
// - Completion steps may add, kill or pause any tween, their own target's included. Tweens added
//   during an advance first advance on the next frame.
#include <functional>
#include <memory>
#include <vector>

#include "platform/ease.h"
#include "platform/object.h"

namespace platform {

class World;
class GameObject;
class TweenSystem;

enum class LoopType { Restart, Yoyo };

namespace detail {
struct Tween;
}

// A cheap copyable handle; every method is a safe no-op once the tween is gone.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle& setEase(Ease e);
  // Only before the tween has started.
  TweenHandle& setDelay(float seconds);
  // Replaces the completion step. It runs once, when the last loop ends or on kill(true).
  TweenHandle& onComplete(std::function<void()> step);
  // loops = total number of plays (-1: forever). Yoyo plays every second loop backwards.
  TweenHandle& setLoops(int loops, LoopType type = LoopType::Restart);
  // Advance on real time (unscaled), so the tween runs on while the game is frozen.
  TweenHandle& setIgnoreTimeScale(bool ignore);

  // complete = true: jump to the final value at once and run the completion step.
  void kill(bool complete = false);
  void pause();
  void play();

  // Alive (playing or paused).
  bool isActive() const;
  bool isPlaying() const;

 private:
  friend class TweenSystem;
  explicit TweenHandle(std::weak_ptr<detail::Tween> tween) : tween_(std::move(tween)) {}
  std::weak_ptr<detail::Tween> tween_;
};

class TweenSystem {
 public:
  using Step = std::function<void(float)>;
  using Begin = std::function<Step()>;

  explicit TweenSystem(World& world);
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // Called by the world once per frame; real-time tweens read the frame's unscaled delta.
  void advance(float gameDelta);

  // A tween of any Object (a transform, a renderer, a UI image...). See the contract above.
  TweenHandle add(Object& target, float duration, Begin begin);

  // Counts of the tweens each call changed.
  int pauseAll(Object& target);
  int playAll(Object& target);
  int killAll(Object& target, bool complete = false);
  void killEverything();
  bool isTweening(Object& target) const;
  int activeCount() const;

 private:
  World& world_;
  std::vector<std::shared_ptr<detail::Tween>> tweens_;  // creation order; dead ones dropped in advance
};

}  // namespace platform
