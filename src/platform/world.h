#pragma once
// World: the one scene graph of the running game, its clock, its subsystems and the frame loop.
// Frame order (docs/architecture.md): input sampled and UI events; pending Starts; collider taps
// (OnMouseDown); fixed steps
// (FixedUpdate, then each fixed-step system: the 2D and the 3D physics, stepped and their contacts
// delivered); Update; timed sequences; scheduled calls; ad-network answers; tweens; LateUpdate; visibility
// callbacks; GUI pass; deferred destroys; settings committed; scene load.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/behaviour.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "platform/time.h"

namespace platform {

class Behaviour;
class FixedStepSystem;
class Physics2D;
class Physics3D;
class TweenSystem;
class Input;
class EventSystem;
class AudioSystem;
class RenderSystem;
class GraphicRegistry;
class AppServices;
namespace ads {
class AdNetworks;
}

// The drawable surface in pixels (the window's size, or the headless frame's).
struct Screen {
  int width = 1280;
  int height = 720;
  float dpi = 96;
};

struct WorldOptions {
  std::uint64_t seed = 1;
  // Settings store to use; null: a fresh in-memory one.
  std::unique_ptr<SettingsStore> settings;
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the engine runs (the latest constructed one still alive).
  static World* current();

  // --- objects -------------------------------------------------------------------------------
  // A new active object; with a parent it becomes its last child (a template's child is a template).
  GameObject& createObject(std::string name, Transform* parent = nullptr);
  // The root of an object template: never active, never found, only copied by instantiate.
  GameObject& createTemplate(std::string name);
  // Deep copy of an object (or template) with its children and components; references inside the
  // copied tree are redirected to the copies. The copy keeps the original's own active flag (a
  // template's copy is live) and is placed under parent at the given world position and rotation.
  GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject& instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                          Transform* parent = nullptr);

  // Destroyed at the end of the frame (children too), after OnDisable / OnDestroy.
  void destroy(GameObject& object, double delaySeconds = 0);
  void destroy(Component& component);
  void markSurvivesSceneLoad(GameObject& object);

  // "a/b/c" is a path from a root; a plain name is the first active object of that name in scene
  // order (survivors of earlier scenes first, then the scene's objects depth first).
  GameObject* find(std::string_view nameOrPath) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    forEachObjectUntil([&](GameObject& o) { return (found = o.getComponent<T>()) != nullptr; },
                       includeInactive);
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    forEachObject(
        [&](GameObject& o) {
          for (T* c : o.getComponents<T>()) out.push_back(c);
        },
        includeInactive);
    return out;
  }
  // Scene order: roots in order, each depth first (inactive subtrees skipped unless asked).
  void forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = true) const;
  bool forEachObjectUntil(const std::function<bool(GameObject&)>& fn, bool includeInactive = true) const;
  const std::vector<Transform*>& roots() const { return roots_; }

  // While a batch is open, lifecycle hooks of new or (de)activated objects wait; when the last
  // batch closes they run for those objects in the order they were first touched (creation order
  // for a scene build). Scene builders and instantiate run inside one.
  class ActivationBatch {
   public:
    explicit ActivationBatch(World& w);
    ~ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;

   private:
    World& world_;
  };

  // --- frame ----------------------------------------------------------------------------------
  void frame(double realDeltaSeconds);
  Time& time() { return time_; }
  const Time& time() const { return time_; }

  // --- scenes ---------------------------------------------------------------------------------
  // Requests a single-mode load at the end of this frame. Unknown names are logged and refused.
  bool loadScene(const std::string& name);
  // Loads at once (start-up and tests).
  bool loadSceneNow(const std::string& name);
  const std::string& activeSceneName() const { return activeScene_; }
  // Called after each scene has been built and activated.
  void addSceneStartedListener(std::function<void(const std::string&)> listener);
  // Runs `fn` once the Starts now running have all finished, or at once outside them: work that
  // every starting object would otherwise repeat for all the others is done once for the batch.
  void afterPendingStarts(std::function<void()> fn);

  // --- subsystems -----------------------------------------------------------------------------
  Physics2D& physics2d() { return *physics2d_; }
  Physics3D& physics3d() { return *physics3d_; }
  TweenSystem& tweens() { return *tweens_; }
  Input& input() { return *input_; }
  EventSystem& eventSystem() { return *eventSystem_; }
  AudioSystem& audio() { return *audio_; }
  RenderSystem& render() { return *render_; }
  const RenderSystem& render() const { return *render_; }
  GraphicRegistry& uiGraphics() { return *uiGraphics_; }
  SettingsStore& settings() { return *settings_; }
  AppServices& app() { return *app_; }
  ads::AdNetworks& ads() { return *ads_; }
  Random& random() { return random_; }
  Screen& screen() { return screen_; }

  // --- engine internals (components and subsystems) --------------------------------------------
  void refreshActivation(GameObject& object);
  void registerBehaviour(Behaviour* b);
  void unregisterBehaviour(Behaviour* b);
  // A behaviour was found not to override a hook, or got its first sequence or scheduled call:
  // that pass's list is made again before its next run.
  void passListChanged(Behaviour::Hook pass);
  // A behaviour got OnEnable before its Start: the next frame's Start pass looks for it.
  void startPending() { startsPending_ = true; }
  bool batching() const { return batchDepth_ > 0; }
  // Systems stepped in every fixed step after FixedUpdate, in registration order (the 2D physics,
  // then the 3D physics, then any added later). Adding one already there is refused (false); a
  // system added here is removed before it dies.
  bool addFixedStepSystem(FixedStepSystem& system);
  void removeFixedStepSystem(FixedStepSystem& system);
  std::vector<Transform*>& rootList() { return roots_; }
  // Every behaviour of the object, enabled or not (for contact, tap and visibility callbacks).
  template <class F>
  static void forEachBehaviour(GameObject& o, F&& fn) {
    for (auto& c : o.components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) fn(*b);
  }

 private:
  GameObject& newObject(std::string name, Transform* parent, bool isTemplate);
  void destroyNow(GameObject& object);
  void deleteTree(GameObject& object);
  void runPendingStarts();
  // One per-frame hook of every started, active and enabled behaviour that has it, in creation order.
  void runHook(Behaviour::Hook hook, void (Behaviour::*call)());
  // The indices in behaviours_ of those the pass may have work for, ascending.
  const std::vector<std::uint32_t>& passList(Behaviour::Hook pass);
  void deliverColliderTaps();
  void processDestroys();
  void unloadScene();
  void refreshTree(GameObject& object);
  GameObject& cloneTree(const GameObject& original, Transform* parent, registry::RemapTable& table);
  void reserveIds(const GameObject& original, registry::RemapTable& table);

  Time time_;
  Random random_;
  Screen screen_;
  std::unordered_map<std::uint64_t, std::unique_ptr<GameObject>> owned_;
  std::vector<Transform*> roots_;
  std::vector<GameObject*> templates_;
  std::vector<Behaviour*> behaviours_;  // creation order; null slots compacted at frame end
  bool behavioursDirty_ = false;
  // Per pass, the indices in behaviours_ of the behaviours it may have work for; made again from
  // behaviours_ when one is added, changes what it takes or is compacted away, so the passes visit
  // neither empty hooks nor behaviours with nothing waiting.
  struct PassList {
    std::vector<std::uint32_t> indices;
    bool stale = true;
  };
  PassList passLists_[Behaviour::kPassCount];
  bool startsPending_ = false;
  void behavioursReordered();
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  struct DelayedDestroy {
    Ref<GameObject> object;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroy_;
  int batchDepth_ = 0;
  std::vector<Ref<GameObject>> touched_;  // objects whose hooks wait for the batch to close
  std::string activeScene_;
  std::string pendingScene_;
  std::vector<std::function<void(const std::string&)>> sceneListeners_;
  bool runningStarts_ = false;
  std::vector<std::function<void()>> afterStarts_;

  std::unique_ptr<Physics2D> physics2d_;
  std::unique_ptr<Physics3D> physics3d_;
  std::vector<FixedStepSystem*> fixedStepSystems_;
  std::unique_ptr<TweenSystem> tweens_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<EventSystem> eventSystem_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<RenderSystem> render_;
  std::unique_ptr<GraphicRegistry> uiGraphics_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<AppServices> app_;
  std::unique_ptr<ads::AdNetworks> ads_;
  World* previous_ = nullptr;
};

}  // namespace platform
