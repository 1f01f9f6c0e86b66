#include "platform/tween.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/world.h"

namespace platform {
namespace detail {
namespace {
// Frame deltas are floats summed in double; a tween whose summed time is within this of its end
// has ended (so 30 frames of 1/60 s end a 0.5 s tween on the 30th frame).
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

struct Tween {
  Ref<Object> target;
  Ref<GameObject> owner;  // the target itself or the object of a target component; empty otherwise
  double duration = 0;
  TweenSystem::Begin begin;
  TweenSystem::Step step;
  std::function<void()> completion;
  Ease ease = kDefaultEase;
  double delay = 0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  bool ignoreTimeScale = false;
  bool paused = false;
  bool started = false;
  bool dead = false;
  double waited = 0;        // delay spent so far
  double elapsed = 0;       // time into the current loop
  long long loopsDone = 0;  // finished loops

  bool targetGone() const {
    if (!target) return true;
    if (!owner.id().valid()) return false;
    const GameObject* o = owner.get();
    return !o || o->isDestroyed();
  }
  bool alive() const { return !dead && !targetGone(); }

  void start() {
    started = true;
    auto b = std::move(begin);
    begin = nullptr;
    if (b) step = b();
  }

  bool backwards() const { return loopType == LoopType::Yoyo && loopsDone % 2 == 1; }

  void apply(double loopProgress) {
    const float p = static_cast<float>(backwards() ? 1 - loopProgress : loopProgress);
    if (step) step(evaluateEase(ease, p));
  }

  // Marks the tween dead before its last step so that anything the step or the completion does to
  // this tween is a no-op.
  void finish() {
    dead = true;
    const bool endsAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    if (step) step(endsAtStart ? 0.0f : 1.0f);
    auto done = std::move(completion);
    completion = nullptr;
    if (done) done();
  }

  void completeNow() {
    if (!started) start();
    finish();
  }

  void advance(double dt) {
    if (!started) {
      waited += dt;
      if (waited + kTimeEpsilon < delay) return;
      dt = std::max(0.0, waited - delay);  // the rest of the frame goes into the tween
      start();
    }
    elapsed += dt;
    for (;;) {
      if (duration > 0 && elapsed + kTimeEpsilon < duration) {
        apply(elapsed / duration);
        return;
      }
      if (loops >= 0 && loopsDone + 1 >= loops) {
        finish();
        return;
      }
      ++loopsDone;
      if (duration <= 0) {  // an endless zero-length tween plays one loop a frame
        apply(1);
        return;
      }
      elapsed = std::max(0.0, elapsed - duration);
    }
  }
};
}  // namespace detail

// --- handle --------------------------------------------------------------------------------------

TweenHandle& TweenHandle::setEase(Ease e) {
  if (auto t = tween_.lock()) t->ease = e;
  return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
  if (auto t = tween_.lock(); t && !t->started) t->delay = std::max(0.0f, seconds);
  return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> step) {
  if (auto t = tween_.lock(); t && !t->dead) t->completion = std::move(step);
  return *this;
}

TweenHandle& TweenHandle::setLoops(int loops, LoopType type) {
  if (auto t = tween_.lock()) {
    t->loops = loops < 0 ? -1 : std::max(1, loops);
    t->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::setIgnoreTimeScale(bool ignore) {
  if (auto t = tween_.lock()) t->ignoreTimeScale = ignore;
  return *this;
}

void TweenHandle::kill(bool complete) {
  auto t = tween_.lock();
  if (!t || !t->alive()) return;
  if (complete)
    t->completeNow();
  else
    t->dead = true;
}

void TweenHandle::pause() {
  if (auto t = tween_.lock()) t->paused = true;
}

void TweenHandle::play() {
  if (auto t = tween_.lock()) t->paused = false;
}

bool TweenHandle::isActive() const {
  auto t = tween_.lock();
  return t && t->alive();
}

bool TweenHandle::isPlaying() const {
  auto t = tween_.lock();
  return t && t->alive() && !t->paused;
}

// --- system --------------------------------------------------------------------------------------

TweenSystem::TweenSystem(World& world) : world_(world) {}

TweenSystem::~TweenSystem() = default;

TweenHandle TweenSystem::add(Object& target, float duration, Begin begin) {
  auto t = std::make_shared<detail::Tween>();
  t->target = Ref<Object>(target);
  if (auto* o = dynamic_cast<GameObject*>(&target))
    t->owner = Ref<GameObject>(o);
  else if (auto* c = dynamic_cast<Component*>(&target))
    t->owner = Ref<GameObject>(c->gameObject());
  t->duration = std::max(0.0f, duration);
  t->begin = std::move(begin);
  tweens_.push_back(t);
  return TweenHandle(t);
}

void TweenSystem::advance(float gameDelta) {
  const float realDelta = world_.time().unscaledDeltaTime;
  // Tweens are only ever removed here, after the pass, so the raw pointers below stay valid while
  // completion steps add (tweens_ may reallocate; the tweens themselves do not move) or kill tweens.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    detail::Tween* t = tweens_[i].get();
    if (t->dead) continue;
    // A paused tween whose target died goes too, so paused tweens never pile up across scenes.
    if (t->targetGone()) {
      t->dead = true;
      continue;
    }
    if (t->paused) continue;
    const float dt = t->ignoreTimeScale ? realDelta : gameDelta;
    if (dt > 0) t->advance(dt);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<detail::Tween>& t) { return t->dead; });
}

int TweenSystem::pauseAll(Object& target) {
  int n = 0;
  for (auto& t : tweens_)
    if (t->target.id() == target.id() && t->alive() && !t->paused) {
      t->paused = true;
      ++n;
    }
  return n;
}

int TweenSystem::playAll(Object& target) {
  int n = 0;
  for (auto& t : tweens_)
    if (t->target.id() == target.id() && t->alive() && t->paused) {
      t->paused = false;
      ++n;
    }
  return n;
}

int TweenSystem::killAll(Object& target, bool complete) {
  // Completion steps may add tweens (even on this target): only those present now are killed.
  const ObjectId id = target.id();
  const size_t count = tweens_.size();
  int n = 0;
  for (size_t i = 0; i < count; ++i) {
    detail::Tween* t = tweens_[i].get();
    if (t->target.id() != id || !t->alive()) continue;
    ++n;
    if (complete)
      t->completeNow();
    else
      t->dead = true;
  }
  return n;
}

void TweenSystem::killEverything() {
  for (auto& t : tweens_) t->dead = true;
}

bool TweenSystem::isTweening(Object& target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return t->target.id() == target.id() && t->alive(); });
}

int TweenSystem::activeCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->alive(); }));
}

}  // namespace platform
