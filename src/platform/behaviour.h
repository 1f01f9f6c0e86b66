#pragma once
// Behaviour: a component of the game's own with lifecycle hooks, timed sequences and scheduled calls.
// Hook contract (see docs/architecture.md): awake once when its object is first active in the
// hierarchy; onEnable / onDisable on every change of enabled-and-active; start once before its
// first update; update / lateUpdate / fixedUpdate only while enabled and active; contact, tap and
// visibility hooks go to every behaviour of the object, even disabled ones (as the game expects).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace platform {

class Collider2D;
class Collider3D;

struct Collision2D {
  Ref<Collider2D> collider;       // the other collider
  Ref<Collider2D> otherCollider;  // this object's collider
  Ref<GameObject> gameObject;     // the other object
  Vec2 point{0, 0};
  Vec2 relativeVelocity{0, 0};
};

struct Collision3D {
  Ref<Collider3D> collider;
  Ref<GameObject> gameObject;
  Vec3 point{0, 0, 0};
  Vec3 relativeVelocity{0, 0, 0};
};

class Behaviour : public Component {
 public:
  Behaviour() = default;
  // Copies configuration only: running sequences, scheduled calls and lifecycle state start fresh.
  Behaviour(const Behaviour& other);
  ~Behaviour() override;

  // Timed sequences. Starting one runs it at once up to its first wait. Inactive behaviours
  // cannot start sequences (logged, as the engine they mimic does).
  void startRoutine(Routine routine);
  void stopAllRoutines();
  int runningRoutines() const;

  // Scheduled calls in game time.
  void invoke(std::string name, double delaySeconds, std::function<void()> call);
  void cancelInvoke();
  void cancelInvoke(const std::string& name);
  bool isInvoking(const std::string& name) const;

  bool started() const { return started_; }

  // The world's passes over behaviours: the per-frame hooks, then the sequence and scheduled-call
  // passes. Behaviour's own (empty) hooks note that they are not overridden when first run, and the
  // passes stop calling them; an override must not call them.
  enum Hook : std::uint8_t {
    kUpdate = 1,
    kLateUpdate = 2,
    kFixedUpdate = 4,
    kOnGUI = 8,
    kRoutines = 16,
    kInvokes = 32,
  };
  static constexpr int kPassCount = 6;
  // Whether the pass may have work for this behaviour (a hook not known to be missing, a sequence
  // or a scheduled call waiting).
  bool takesPass(Hook pass) const {
    return pass == kRoutines  ? !routines_.empty()
           : pass == kInvokes ? !scheduled_.empty()
                              : !(missingHooks_ & pass);
  }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() { hookMissing(kUpdate); }
  virtual void LateUpdate() { hookMissing(kLateUpdate); }
  virtual void FixedUpdate() { hookMissing(kFixedUpdate); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnCollisionEnter(const Collision3D&) {}
  virtual void OnTriggerEnter(Collider3D&) {}
  virtual void OnMouseDown() {}  // the pointer went down on one of this object's colliders
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  virtual void OnGUI() { hookMissing(kOnGUI); }

 protected:
  void onActivationChanged() override;
  void onAttached() override;
  void onDetached() override;

 private:
  friend class World;
  struct Scheduled {
    std::string name;
    double at;
    std::function<void()> call;
    std::uint64_t serial;  // order of scheduling: a pass runs only calls scheduled before it began
  };
  void resumeRoutines();
  void runDueInvokes();
  void hookMissing(Hook hook);

  std::vector<Routine> routines_;
  std::vector<Scheduled> scheduled_;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;   // onEnable seen without a matching onDisable
  std::uint8_t missingHooks_ = 0;  // Hook bits of the hooks found not overridden
  bool inRoutinePass_ = false;
  bool stopRequested_ = false;
  size_t stopMark_ = 0;  // sequences below this index go when a stop requested mid-pass takes effect
  std::uint64_t nextSerial_ = 0;
};

}  // namespace platform
