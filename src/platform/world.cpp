/*
 * Owns the game objects and subsystems and advances them one frame at a time. Objects live in
 * owned_ under their id, while roots_, templates_ and each transform's children_ hold plain
 * pointers that form the hierarchy. destroy() and loadScene() only queue their work, and frame()
 * carries it out after the frame's hooks have run. Hooks may add, remove or reorder things while a
 * pass is running, so the loops here go by index, look entries up again, or walk a copy of the
 * list.
 */
#include "platform/world.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

#include "platform/ads/ad_networks.h"
#include "platform/app_services.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/event_system.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/physics3d.h"
#include "platform/render_system.h"
#include "platform/scene_registry.h"
#include "platform/settings_store.h"
#include "platform/tween.h"
#include "platform/ui/graphic_registry.h"

namespace platform {
namespace {
// The world built last. Each world remembers the one before it and puts it back when it ends, so
// nested worlds must end in reverse order of creation.
World* g_current = nullptr;
}

World::World(WorldOptions options)
    : random_(options.seed),
      physics2d_(std::make_unique<Physics2D>(*this)),
      physics3d_(std::make_unique<Physics3D>(*this)),
      tweens_(std::make_unique<TweenSystem>(*this)),
      input_(std::make_unique<Input>(*this)),
      eventSystem_(std::make_unique<EventSystem>(*this)),
      audio_(std::make_unique<AudioSystem>(*this)),
      render_(std::make_unique<RenderSystem>(*this)),
      uiGraphics_(std::make_unique<GraphicRegistry>()),
      settings_(options.settings ? std::move(options.settings) : SettingsStore::openInMemory()),
      app_(std::make_unique<AppServices>()),
      ads_(std::make_unique<ads::AdNetworks>(*this)),
      previous_(g_current) {
  g_current = this;
  // frame() steps the systems in the order they were added, so 2D physics runs before 3D.
  addFixedStepSystem(*physics2d_);
  addFixedStepSystem(*physics3d_);
}

World::~World() {
  // Tear the scene down with its hooks while every subsystem still exists.
  pendingScene_.clear();
  unloadScene();
  // unloadScene spares roots marked as survivors, so they are destroyed here. The loop walks a
  // copy because destroyNow erases from roots_.
  for (Transform* r : std::vector<Transform*>(roots_)) destroyNow(r->gameObject());
  // Committed after the teardown, so settings written by OnDisable or OnDestroy are included.
  settings_->commitFrame();
  if (g_current == this) g_current = previous_;
}

// Returns false for a system already in the list; a second entry would step it twice per fixed
// step.
bool World::addFixedStepSystem(FixedStepSystem& system) {
  if (std::find(fixedStepSystems_.begin(), fixedStepSystems_.end(), &system) != fixedStepSystems_.end())
    return false;
  fixedStepSystems_.push_back(&system);
  return true;
}

void World::removeFixedStepSystem(FixedStepSystem& system) {
  std::erase(fixedStepSystems_, &system);
}

World* World::current() {
  return g_current;
}

// --- objects -------------------------------------------------------------------------------------

GameObject& World::newObject(std::string name, Transform* parent, bool isTemplate) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& o = *owned;
  // A child of a template is a template too, which keeps the whole tree out of refreshTree and so
  // away from activation hooks.
  o.template_ = isTemplate || (parent && parent->gameObject().isTemplate());
  owned_.emplace(o.id().key(), std::move(owned));
  Transform& t = o.transform();
  t.parent_ = parent;
  t.changed();
  if (parent)
    parent->children_.push_back(&t);
  else if (isTemplate)
    templates_.push_back(&o);
  else
    roots_.push_back(&t);
  return o;
}

GameObject& World::createObject(std::string name, Transform* parent) {
  GameObject& o = newObject(std::move(name), parent, false);
  // Unlike createTemplate, this ends with an activation refresh, at once or when the open batch
  // closes.
  refreshActivation(o);
  return o;
}

GameObject& World::createTemplate(std::string name) {
  return newObject(std::move(name), nullptr, true);
}

// Reserves a new id for every object and component of the tree before anything is copied, so a
// reference to a part that is cloned later already has an entry in the table.
void World::reserveIds(const GameObject& original, registry::RemapTable& table) {
  table.emplace(original.id().key(), registry::reserve());
  for (auto& c : original.components()) table.emplace(c->id().key(), registry::reserve());
  for (Transform* child : original.transform().children()) reserveIds(child->gameObject(), table);
}

// Copies one object and then its children, depth first. Every id it looks up must be in the table
// already, since at() throws on a missing key; reserveIds has to run first on the same tree.
GameObject& World::cloneTree(const GameObject& original, Transform* parent, registry::RemapTable& table) {
  // The object and then its transform take the ids reserved for them.
  registry::setPendingIds({table.at(original.id().key()), table.at(original.transform().id().key())});
  GameObject& copy = newObject(original.name, parent, false);
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.active_ = original.active_;
  // active_ was written directly just above, so the change has to be announced by hand.
  GameObject::hierarchyChanged();
  Transform& t = copy.transform();
  const Transform& ot = original.transform();
  t.setLocalPosition(ot.localPosition_);
  t.setLocalRotation(ot.localRotation_);
  t.setLocalScale(ot.localScale_);
  // Starts at 1 because component 0 is the Transform, which newObject has already made and whose
  // values were copied above.
  for (size_t i = 1; i < original.components().size(); ++i) {
    const Component& c = *original.components()[i];
    registry::setPendingIds({table.at(c.id().key())});
    copy.attach(c.clone());
  }
  for (Transform* child : ot.children()) cloneTree(child->gameObject(), &t, table);
  return copy;
}

// Passes on the original's world position and rotation, so the copy appears at the same place in
// the world even under a different parent.
GameObject& World::instantiate(const GameObject& original, Transform* parent) {
  const Vec3 pos = original.transform().position();
  const Quat rot = original.transform().rotation();
  return instantiate(original, pos, rot, parent);
}

GameObject& World::instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                               Transform* parent) {
  registry::RemapTable table;
  reserveIds(original, table);
  GameObject* copy;
  {
    // Declared before the remap and so destroyed after it: if this is the outermost batch,
    // activation hooks run once the whole tree is in place and the remap has ended.
    ActivationBatch batch(*this);
    registry::ScopedRemap remap(table);
    copy = &cloneTree(original, parent, table);
    copy->transform().setPosition(position);
    copy->transform().setRotation(rotation);
    refreshActivation(*copy);
  }
  return *copy;
}

void World::destroy(GameObject& object, double delaySeconds) {
  if (object.isTemplate() && !object.transform().parent()) {
    log::error("Destroying an object template is not allowed: " + object.name);
    return;
  }
  if (delaySeconds > 0) {
    // The due time is in scaled game time: at timeScale 0.5, a delay of 2 seconds takes 4 real
    // seconds. destroyPending_ stays unset meanwhile, so an immediate destroy can still come
    // first.
    delayedDestroy_.push_back({Ref<GameObject>(object), time_.time + delaySeconds});
    return;
  }
  // A second request in the same frame is ignored, so the object is queued once.
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  pendingDestroy_.emplace_back(object);
}

void World::destroy(Component& component) {
  if (dynamic_cast<Transform*>(&component)) {
    log::error("Cannot remove a Transform; destroy the object instead: " + component.name());
    return;
  }
  // The same component may be queued twice; processDestroys skips an entry whose component has
  // already gone.
  pendingComponentDestroy_.emplace_back(component);
}

void World::markSurvivesSceneLoad(GameObject& object) {
  // Only whole root objects survive a load, as in the engine the game targets.
  Transform& root = object.transform().root();
  root.gameObject().survives_ = true;
}

void World::forEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
  forEachObjectUntil(
      [&](GameObject& o) {
        fn(o);
        return false;
      },
      includeInactive);
}

// Walks depth first, each parent before its children, and returns true as soon as fn does. Without
// includeInactive, an inactive object cuts off its whole subtree, so checking activeSelf at each
// level is enough. Templates are not visited, as they are not in roots_.
bool World::forEachObjectUntil(const std::function<bool(GameObject&)>& fn, bool includeInactive) const {
  std::function<bool(Transform*)> walk = [&](Transform* t) {
    GameObject& o = t->gameObject();
    if (!includeInactive && !o.activeSelf()) return false;
    if (fn(o)) return true;
    for (size_t i = 0; i < t->children_.size(); ++i)
      if (walk(t->children_[i])) return true;
    return false;
  };
  for (size_t i = 0; i < roots_.size(); ++i)
    if (walk(roots_[i])) return true;
  return false;
}

// A name with a slash is a path from a root, otherwise the first active object of that name in
// walk order is returned. For "/HUD/Panel/Score" the leading slash is dropped, roots named "HUD"
// are tried in turn, and each searches for "Panel/Score". Null if nothing active matches.
GameObject* World::find(std::string_view nameOrPath) const {
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view path = nameOrPath;
    if (path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Transform* r : roots_) {
      if (r->gameObject().name != rootName) continue;
      Transform* t = slash == std::string_view::npos ? r : r->find(path.substr(slash + 1));
      if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  forEachObjectUntil(
      [&](GameObject& o) {
        if (o.name != nameOrPath) return false;
        found = &o;
        return true;
      },
      false);
  return found;
}

GameObject* World::findWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  forEachObjectUntil(
      [&](GameObject& o) {
        if (o.tag != tag) return false;
        found = &o;
        return true;
      },
      false);
  return found;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  forEachObject(
      [&](GameObject& o) {
        if (o.tag == tag) out.push_back(&o);
      },
      false);
  return out;
}

// --- lifecycle -----------------------------------------------------------------------------------

World::ActivationBatch::ActivationBatch(World& w) : world_(w) {
  ++world_.batchDepth_;
}

World::ActivationBatch::~ActivationBatch() {
  // Only the outermost batch delivers; inner ones just lower the depth.
  if (--world_.batchDepth_ > 0) return;
  // Hooks may touch more objects (outside any batch now, so they run at once).
  std::vector<Ref<GameObject>> touched = std::move(world_.touched_);
  world_.touched_.clear();
  std::unordered_set<std::uint64_t> seen;
  // Objects destroyed meanwhile are skipped and repeated entries count once. A child touched along
  // with its parent is still reached by both walks, so onActivationChanged must tolerate being
  // called again without a change.
  for (Ref<GameObject>& o : touched)
    if (GameObject* object = o.get(); object && seen.insert(object->id().key()).second)
      world_.refreshTree(*object);
}

void World::refreshTree(GameObject& object) {
  if (object.isTemplate()) return;
  // Index loops: hooks may add components or children while we walk.
  for (size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->onActivationChanged();
  for (size_t i = 0; i < object.transform().children_.size(); ++i)
    refreshTree(object.transform().children_[i]->gameObject());
}

void World::refreshActivation(GameObject& object) {
  if (object.isTemplate()) return;
  // Inside a batch the object is only noted; the batch's destructor refreshes it later.
  if (batching()) {
    touched_.emplace_back(object);
    return;
  }
  refreshTree(object);
}

void World::registerBehaviour(Behaviour* b) {
  behaviours_.push_back(b);
  behavioursReordered();
}

void World::behavioursReordered() {
  for (PassList& list : passLists_) list.stale = true;
}

void World::passListChanged(Behaviour::Hook pass) {
  // A pass is a single bit whose position is the list index: value 4 has two trailing zeros and
  // selects list 2.
  passLists_[std::countr_zero(static_cast<unsigned>(pass))].stale = true;
}

// Returns the cached indices into behaviours_ of those that take this pass, rebuilding them only
// when stale. The result refers to the cache itself, so a later rebuild for the same pass changes
// it under the caller.
const std::vector<std::uint32_t>& World::passList(Behaviour::Hook pass) {
  PassList& list = passLists_[std::countr_zero(static_cast<unsigned>(pass))];
  if (list.stale) {
    list.indices.clear();
    for (size_t i = 0; i < behaviours_.size(); ++i)
      if (behaviours_[i] && behaviours_[i]->takesPass(pass))
        list.indices.push_back(static_cast<std::uint32_t>(i));
    list.stale = false;
  }
  return list.indices;
}

void World::runHook(Behaviour::Hook hook, void (Behaviour::*call)()) {
  // Behaviours added during the pass have not started, so a list made before them misses nothing.
  // The list stays as it is until the pass ends; a load at once may compact behaviours_ under us,
  // hence the bounds check and the fresh look-up by index.
  const std::vector<std::uint32_t>& list = passList(hook);
  for (size_t i = 0; i < list.size(); ++i) {
    const std::uint32_t k = list[i];
    if (k >= behaviours_.size()) break;
    // Checked again for each call, because an earlier hook in this pass may have removed or
    // disabled this behaviour.
    if (Behaviour* b = behaviours_[k]; b && b->started_ && b->takesPass(hook) && b->isActiveAndEnabled())
      (b->*call)();
  }
}

void World::unregisterBehaviour(Behaviour* b) {
  auto it = std::find(behaviours_.begin(), behaviours_.end(), b);
  // The slot is emptied rather than erased, so indices held by a running pass still point at the
  // right behaviours. processDestroys or unloadScene closes the gaps later.
  if (it != behaviours_.end()) *it = nullptr;
  behavioursDirty_ = true;
}

void World::runPendingStarts() {
  if (!startsPending_) return;
  // Cleared before the loop, so a request raised by a Start is kept for the next call instead of
  // being wiped.
  startsPending_ = false;
  runningStarts_ = true;
  // The size is read anew each time round, so a behaviour appended by a Start can still be started
  // in this same loop.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && !b->started_ && b->enableDelivered_ && !b->gameObject().isDestroyed()) {
      // Set before the call, so Start runs once even if it leads back into this function.
      b->started_ = true;
      b->Start();
    }
  }
  runningStarts_ = false;
  // runningStarts_ is already false here, so a callback that calls afterPendingStarts gets its
  // function run at once.
  auto after = std::move(afterStarts_);
  afterStarts_.clear();
  for (auto& fn : after) fn();
}

void World::afterPendingStarts(std::function<void()> fn) {
  if (runningStarts_)
    afterStarts_.push_back(std::move(fn));
  else
    fn();
}

// Destroys a whole tree at once, in three steps: hooks over every object, unlinking the top object
// from the one list that holds it, then deletion. The reference is dead on return.
void World::destroyNow(GameObject& object) {
  // Hooks first, over the whole subtree, while everything still exists.
  std::function<void(GameObject&)> hooks = [&](GameObject& o) {
    o.destroyPending_ = true;
    for (auto& c : o.components_) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
        if (b->enableDelivered_) {
          // Cleared before the call, so OnDisable is not delivered a second time.
          b->enableDelivered_ = false;
          b->OnDisable();
        }
        b->stopAllRoutines();
        // A behaviour that never awoke gets no OnDestroy.
        if (b->awoken_) b->OnDestroy();
      }
    }
    for (size_t i = 0; i < o.transform().children_.size(); ++i)
      hooks(o.transform().children_[i]->gameObject());
  };
  hooks(object);
  Transform& t = object.transform();
  if (t.parent_)
    std::erase(t.parent_->children_, &t);
  else if (object.isTemplate())
    std::erase(templates_, &object);
  else
    std::erase(roots_, &t);
  deleteTree(object);
}

// Children go before their parent, and components detach from last to first, which leaves the
// Transform until the end. Erasing the owned_ entry frees the object itself.
void World::deleteTree(GameObject& object) {
  for (Transform* child : std::vector<Transform*>(object.transform().children_))
    deleteTree(child->gameObject());
  for (size_t i = object.components_.size(); i-- > 0;) object.components_[i]->onDetached();
  owned_.erase(object.id().key());
}

// Carries out the queued destroys, components before objects. Both loops read the size anew, so
// objects queued by a hook during this call go in the same call; a component queued while objects
// are being destroyed waits for the next one.
void World::processDestroys() {
  for (size_t i = 0; i < pendingComponentDestroy_.size(); ++i) {
    Component* c = pendingComponentDestroy_[i].get();
    if (!c) continue;
    GameObject& o = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
      if (b->enableDelivered_) {
        b->enableDelivered_ = false;
        b->OnDisable();
      }
      if (b->awoken_) b->OnDestroy();
    }
    c->onDetached();
    // Frees the component, so c must not be used past this line.
    std::erase_if(o.components_, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
  }
  pendingComponentDestroy_.clear();
  for (size_t i = 0; i < pendingDestroy_.size(); ++i)
    if (GameObject* o = pendingDestroy_[i].get()) destroyNow(*o);
  pendingDestroy_.clear();
  if (behavioursDirty_) {
    std::erase(behaviours_, nullptr);
    behavioursDirty_ = false;
    behavioursReordered();
  }
}

// --- frame ---------------------------------------------------------------------------------------

void World::deliverColliderTaps() {
  // Only a press that begins this frame and is not over UI reaches the colliders.
  if (!input_->mouseButtonDown(0) || eventSystem_->isPointerOverGameObject()) return;
  Camera* camera = Camera::main(*this);
  if (!camera) return;
  const Vec3 p = camera->screenToWorldPoint(input_->mousePosition());
  // The first collider under the pointer in query order (creation order) takes the tap.
  Collider2D* hit = physics2d_->overlapPoint(Vec2(p.x, p.y));
  if (!hit) return;
  Ref<GameObject> target(hit->gameObject());
  forEachBehaviour(*target, [&](Behaviour& b) {
    // A handler may destroy the object at once, so the reference is tested before each call.
    if (target) b.OnMouseDown();
  });
}

void World::frame(double realDelta) {
  Time& t = time_;
  ++t.frameCount;
  t.unscaledDeltaTime = static_cast<float>(realDelta);
  t.deltaTime = static_cast<float>(realDelta * t.timeScale);
  t.unscaledTime += realDelta;
  t.time += realDelta * t.timeScale;

  input_->beginFrame();
  ads_->takeInput();
  eventSystem_->process();
  runPendingStarts();
  deliverColliderTaps();

  // After a stall (a debugger, a suspended window) at most kMaxFixedCatchUp seconds are caught up,
  // so one slow frame never turns into hundreds of physics steps.
  t.fixedAccumulator = std::min(t.fixedAccumulator + t.deltaTime, double(Time::kMaxFixedCatchUp));
  const float frameDelta = t.deltaTime;
  // With fixedDeltaTime 0.02, an accumulator of 0.05 runs two steps and leaves 0.01 for the next
  // frame. The 1e-6 keeps rounding from putting off a step that is due, and at timeScale 0 no step
  // runs.
  while (t.timeScale > 0 && t.fixedAccumulator + 1e-6 >= t.fixedDeltaTime) {
    t.fixedAccumulator -= t.fixedDeltaTime;
    t.inFixedStep = true;
    // During a step deltaTime holds the fixed step, so hooks and handlers that read it get the
    // right value; the frame's own delta is put back afterwards.
    t.deltaTime = t.fixedDeltaTime;
    runHook(Behaviour::kFixedUpdate, &Behaviour::FixedUpdate);
    // By index: a system that a contact handler adds is stepped later in this same step.
    for (size_t i = 0; i < fixedStepSystems_.size(); ++i) {
      FixedStepSystem* system = fixedStepSystems_[i];
      system->step(t.fixedDeltaTime);
      system->deliverContacts();
    }
    t.inFixedStep = false;
    t.deltaTime = frameDelta;
  }

  runHook(Behaviour::kUpdate, &Behaviour::Update);
  // A sequence or call added during its pass first runs next frame, so the lists miss nothing.
  for (Behaviour::Hook pass : {Behaviour::kRoutines, Behaviour::kInvokes}) {
    const std::vector<std::uint32_t>& list = passList(pass);
    for (size_t i = 0; i < list.size(); ++i) {
      const std::uint32_t k = list[i];
      if (k >= behaviours_.size()) break;
      Behaviour* b = behaviours_[k];
      // Unlike runHook, this does not ask whether the behaviour has started or is enabled, only
      // that its object is not destroyed.
      if (!b || b->gameObject().isDestroyed()) continue;
      if (pass == Behaviour::kRoutines)
        b->resumeRoutines();
      else
        b->runDueInvokes();
    }
  }
  ads_->update();
  // Tweens advance by scaled time, after Update and before LateUpdate, so LateUpdate sees this
  // frame's tweened values.
  tweens_->advance(t.deltaTime);
  runHook(Behaviour::kLateUpdate, &Behaviour::LateUpdate);
  render_->updateVisibility();
  runHook(Behaviour::kOnGUI, &Behaviour::OnGUI);
  audio_->update();

  // i moves on only when nothing was erased, since erasing shifts the next entry into its place.
  // Objects that come due are queued here and destroyed by processDestroys just below, in the same
  // frame.
  for (size_t i = 0; i < delayedDestroy_.size();) {
    if (!delayedDestroy_[i].object) {
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (delayedDestroy_[i].at <= t.time + 1e-9) {
      destroy(*delayedDestroy_[i].object);
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  processDestroys();
  // One transaction for everything the frame changed (a crash loses at most this frame).
  settings_->commitFrame();

  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    // Emptied before the load, so a loadScene call made by the new scene's hooks is kept for the
    // end of the next frame.
    pendingScene_.clear();
    loadSceneNow(name);
  }
}

// --- scenes --------------------------------------------------------------------------------------

bool World::loadScene(const std::string& name) {
  if (!scenes::find(name)) {
    log::error("Scene '" + name + "' couldn't be loaded because it is not in the scene list");
    return false;
  }
  // A later call in the same frame replaces the earlier one; the last name wins.
  pendingScene_ = name;
  return true;
}

// Destroys every root not marked as a survivor and every template, at once and with hooks. It
// walks copies because destroyNow edits both lists, and then closes the gaps left in behaviours_.
void World::unloadScene() {
  for (Transform* r : std::vector<Transform*>(roots_))
    if (!r->gameObject().survives_) destroyNow(r->gameObject());
  for (GameObject* tmpl : std::vector<GameObject*>(templates_)) destroyNow(*tmpl);
  // Delayed destroys of surviving objects still come due in the next scene.
  std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) { return !d.object; });
  std::erase(behaviours_, nullptr);
  behavioursDirty_ = false;
  behavioursReordered();
}

bool World::loadSceneNow(const std::string& name) {
  const SceneBuilder* builder = scenes::find(name);
  if (!builder) {
    log::error("Scene '" + name + "' couldn't be loaded because it is not in the scene list");
    return false;
  }
  processDestroys();  // what was destroyed before the load goes first, survivors included
  unloadScene();
  // Which layers meet is the scene's own physics set-up.
  physics2d_->resetLayerCollisions();
  activeScene_ = name;
  {
    // Activation hooks wait until the builder has finished, so they find the complete scene. When
    // no outer batch is open, they have run before the listeners below are called.
    ActivationBatch batch(*this);
    (*builder)(*this);
  }
  for (auto& listener : sceneListeners_) listener(name);
  return true;
}

void World::addSceneStartedListener(std::function<void(const std::string&)> listener) {
  sceneListeners_.push_back(std::move(listener));
}

}  // namespace platform
