/*
 * Keeps one entry per attached renderer or mask and derives the visibility callbacks, the draw
 * list and the mask rectangles from them. attach appends an entry, detach only blanks it, and the
 * next updateVisibility compacts the list, so until then every walk has to skip blanked entries.
 * The last reported visibility sits in the component's own RenderSlot, reached through the entry.
 * Cameras are held in a separate list that mainCamera sorts only when needed.
 */
#include "platform/render_system.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/internal/moved_transforms.h"
#include "platform/internal/scene_order.h"
#include "platform/line_renderer.h"
#include "platform/particle_system.h"
#include "platform/sorting_layer.h"
#include "platform/sprite_mask.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

namespace platform {

// The cast is unchecked, here and in the two accessors below: kind must match the accessor, as it
// does in drawList's switch.
const SpriteRenderer& DrawItem::sprite() const {
  return static_cast<const SpriteRenderer&>(*component);
}
const LineRenderer& DrawItem::line() const {
  return static_cast<const LineRenderer&>(*component);
}
const ParticleSystem& DrawItem::particles() const {
  return static_cast<const ParticleSystem&>(*component);
}

RenderSystem::RenderSystem(World& world)
    : world_(world), moved_(std::make_unique<MovedTransforms>(Transform::Watcher::Render)) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::transformChanged(Transform& t) {
  moved_->add(t);
}

// Has to run before boundsOf in a pass, or a sprite on a moved object could be judged by its old
// box.
void RenderSystem::markMovedSprites() {
  moved_->drain([](GameObject& o) {
    for (const auto& c : o.components())
      if (auto* s = dynamic_cast<SpriteRenderer*>(c.get())) s->slot_.poseMoved = true;
  });
}

void RenderSystem::attach(Component& c, RenderKind kind, RenderSlot& slot) {
  slot.sequence = nextSequence_++;
  // Sequences only grow, so appending keeps the order that detach's binary search relies on.
  entries_.push_back({slot.sequence, &c, kind, &slot});
}

// Numbering starts at 1, so a slot that was never attached or is already detached (sequence 0)
// matches no entry and the call does nothing.
void RenderSystem::detach(RenderSlot& slot) {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), slot.sequence,
                             [](const Entry& e, std::uint64_t s) { return e.sequence < s; });
  if (it == entries_.end() || it->sequence != slot.sequence) return;
  // Blanked, not erased: a hook called from updateVisibility may detach a renderer, and erasing
  // would shift entries under its index loop.
  it->component = nullptr;
  it->slot = nullptr;
  slot.sequence = 0;
  dirty_ = true;
}

void RenderSystem::addCamera(Camera& camera) {
  cameras_.push_back(&camera);
  camerasSorted_ = false;
}

void RenderSystem::removeCamera(Camera& camera) {
  std::erase(cameras_, &camera);
}

Camera* RenderSystem::mainCamera() const {
  if (!camerasSorted_ || camerasHierarchy_ != GameObject::hierarchyStamp()) {
    std::erase_if(cameras_, [](const Camera* c) { return c->gameObject().isTemplate(); });
    // Each key is worked out once, before sorting. Keys compare element by element, so {0, 2}
    // comes before {1}, and {0} before {0, 2}.
    std::vector<std::pair<std::vector<std::uint32_t>, Camera*>> keyed;
    for (Camera* c : cameras_) keyed.emplace_back(sceneOrderKey(*c), c);
    std::sort(keyed.begin(), keyed.end());
    for (size_t i = 0; i < keyed.size(); ++i) cameras_[i] = keyed[i].second;
    camerasSorted_ = true;
    camerasHierarchy_ = GameObject::hierarchyStamp();
  }
  Camera* first = nullptr;
  // The first active camera tagged MainCamera wins even if an untagged one precedes it; otherwise
  // the first active camera is used, or null if there is none.
  for (Camera* c : cameras_) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject().tag == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

bool RenderSystem::activeRenderer(const Entry& e) {
  return e.component && e.component->isActiveAndEnabled();
}

Bounds RenderSystem::boundsOf(const Entry& e) {
  switch (e.kind) {
    case RenderKind::Sprite:
      return static_cast<SpriteRenderer*>(e.component)->visibilityBounds();
    case RenderKind::Line:
      return static_cast<const LineRenderer*>(e.component)->bounds();
    case RenderKind::Particles:
      return static_cast<const ParticleSystem*>(e.component)->bounds();
    case RenderKind::Mask:
      return static_cast<const SpriteMask*>(e.component)->bounds();
  }
  return {};
}

void RenderSystem::updateVisibility() {
  if (dirty_) {
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
    dirty_ = false;
  }
  markMovedSprites();
  const Camera* camera = Camera::main(world_);
  const Bounds view = camera ? camera->viewBounds() : Bounds{};
  // Index loop: a visibility hook may add renderers (appended, first seen next frame).
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, because a hook that attaches a renderer can reallocate entries_ and leave a
    // reference dangling.
    const Entry e = entries_[i];
    if (!e.component || e.kind == RenderKind::Mask) continue;
    const bool seen = camera && activeRenderer(e) && boundsOf(e).intersects2D(view);
    if (seen == e.slot->visible) continue;
    // Stored before the hooks run, since one of them may destroy the component that holds the
    // slot.
    e.slot->visible = seen;
    GameObject& o = e.component->gameObject();
    if (o.isDestroyed()) continue;
    // Once a hook has destroyed the renderer, the object's remaining behaviours are not told.
    const Ref<Component> alive(e.component);
    World::forEachBehaviour(o, [&](Behaviour& b) {
      if (!alive) return;
      if (seen)
        b.OnBecameVisible();
      else
        b.OnBecameInvisible();
    });
  }
}

std::vector<DrawItem> RenderSystem::drawList() const {
  std::vector<DrawItem> items;
  items.reserve(entries_.size());
  for (const Entry& e : entries_) {
    if (e.kind == RenderKind::Mask || !activeRenderer(e)) continue;
    DrawItem item{e.kind, 0, 0, e.sequence, e.component};
    switch (e.kind) {
      case RenderKind::Sprite: {
        const auto& s = item.sprite();
        item.layer = sortingLayerIndex(s.sortingLayerName);
        item.order = s.sortingOrder;
        break;
      }
      case RenderKind::Line: {
        const auto& l = item.line();
        item.layer = sortingLayerIndex(l.sortingLayerName);
        item.order = l.sortingOrder;
        break;
      }
      case RenderKind::Particles: {
        const auto& r = item.particles().renderer();
        item.layer = sortingLayerIndex(r.sortingLayerName);
        item.order = r.sortingOrder;
        break;
      }
      case RenderKind::Mask:
        break;
    }
    items.push_back(item);
  }
  // Entries are in creation order, so a stable sort on (layer, order) leaves ties in creation order.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    // Order counts only within a layer: layer 1 with order 5 is drawn behind layer 2 with order
    // -3.
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  return items;
}

std::vector<Bounds> RenderSystem::maskRects() const {
  std::vector<Bounds> out;
  for (const Entry& e : entries_)
    if (e.kind == RenderKind::Mask && activeRenderer(e)) out.push_back(boundsOf(e));
  return out;
}

}  // namespace platform
