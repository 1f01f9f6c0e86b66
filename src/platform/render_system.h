#pragma once
// RenderSystem: the rendering model of a world. Renderer components (sprites, lines, particle
// effects) and sprite masks register here when attached and leave when detached; the system decides
// what is drawn, in which order, and which renderers the main camera sees. It knows nothing of any
// graphics library: the SDL front-end in platform/gfx draws the list it produces.
//
// Draw order (back to front): sorting layer (kSortingLayers), then sorting order, then creation
// order of the renderer components (a later renderer draws in front). Creation order, not scene
// order, breaks ties so that re-parenting an object (as a drag does) never reshuffles equal orders.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sprite.h"

namespace platform {

class World;
class Component;
class Camera;
class SpriteRenderer;
class LineRenderer;
class ParticleSystem;
class MovedTransforms;
class Transform;

// Per-renderer bookkeeping kept inside the component. A copy (template instantiation) starts
// unregistered and unseen, so it gets its own creation order and its own first OnBecameVisible.
struct RenderSlot {
  std::uint64_t sequence = 0;  // creation order among renderers; 0 while not attached
  bool visible = false;        // last visibility reported to the object's behaviours
  bool poseMoved = true;       // the object's world pose changed since its box was last worked out
  RenderSlot() = default;
  RenderSlot(const RenderSlot&) {}
  RenderSlot& operator=(const RenderSlot&) { return *this; }
};

enum class RenderKind { Sprite, Line, Particles, Mask };

struct DrawItem {
  RenderKind kind = RenderKind::Sprite;
  int layer = 0;  // index in kSortingLayers
  int order = 0;
  std::uint64_t sequence = 0;
  const Component* component = nullptr;

  const SpriteRenderer& sprite() const;
  const LineRenderer& line() const;
  const ParticleSystem& particles() const;
};

class RenderSystem {
 public:
  explicit RenderSystem(World& world);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Once a frame after LateUpdate: every renderer whose visibility under the main camera changed
  // tells all behaviours of its object (OnBecameVisible / OnBecameInvisible). Renderers start
  // invisible; a disabled or inactive renderer counts as invisible. Without a camera nothing is seen.
  void updateVisibility();

  // Active, enabled renderers of the world, back to front. A pure function of the scene; the items
  // point at components and are valid until the scene changes.
  std::vector<DrawItem> drawList() const;
  // World rectangles of the active, enabled sprite masks, in creation order.
  std::vector<Bounds> maskRects() const;

  // Renderer components call these from onAttached / onDetached.
  void attach(Component& c, RenderKind kind, RenderSlot& slot);
  void detach(RenderSlot& slot);
  // Cameras call these when attached and detached.
  void addCamera(Camera& camera);
  void removeCamera(Camera& camera);
  // Camera::main's answer, from the cameras kept in scene order (sorted again after a camera came
  // or went or the hierarchy changed); tags and enabled flags are read on every call.
  Camera* mainCamera() const;

  // Engine internal: a transform's local values or parent changed (once per transform between passes).
  void transformChanged(Transform& t);

 private:
  struct Entry {
    std::uint64_t sequence;
    Component* component;  // null once detached; compacted in updateVisibility
    RenderKind kind;
    RenderSlot* slot;
  };
  static bool activeRenderer(const Entry& e);
  static Bounds boundsOf(const Entry& e);
  void markMovedSprites();

  World& world_;
  // Sprites keep their box between passes; only those below a moved transform work it out again.
  std::unique_ptr<MovedTransforms> moved_;
  std::vector<Entry> entries_;  // ascending sequence
  std::uint64_t nextSequence_ = 1;
  bool dirty_ = false;
  mutable std::vector<Camera*> cameras_;
  mutable bool camerasSorted_ = true;
  mutable std::uint64_t camerasHierarchy_ = 0;
};

}  // namespace platform
