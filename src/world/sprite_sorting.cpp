/*
 * Answers draw-order questions by scanning an object's whole subtree. The lowest and highest
 * queries share one fold that differs only in its pick function, while drawnInFront reads the
 * renderer's own draw list instead of comparing order numbers, so its answer follows what is
 * really drawn.
 */
#include "world/sprite_sorting.h"

#include <algorithm>

#include "platform/render_system.h"
#include "platform/sprite_renderer.h"

namespace sprite_sorting {
namespace {
template <class Pick>
int orderOf(const platform::GameObject& object, Pick pick) {
  auto sprites = object.getComponentsInChildren<platform::SpriteRenderer>(true);
  if (sprites.empty()) return 0;
  // Starting from a real sprite's order rather than 0 keeps the result right when all orders lie
  // on one side of zero: for -3 and -1 the highest is -1.
  int order = sprites.front()->sortingOrder;
  for (auto* s : sprites) order = pick(order, s->sortingOrder);
  return order;
}
}  // namespace

int lowestOrder(const platform::GameObject& object) {
  return orderOf(object, [](int a, int b) { return std::min(a, b); });
}

int highestOrder(const platform::GameObject& object) {
  return orderOf(object, [](int a, int b) { return std::max(a, b); });
}

bool drawnInFront(platform::World& world, const platform::GameObject& a, const platform::GameObject& b) {
  const auto list = world.render().drawList();
  // The list runs back to front, so walking it in reverse meets the front-most sprite first, and
  // the first sprite belonging to either object settles the answer.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->kind != platform::RenderKind::Sprite) continue;
    const platform::Transform& t = it->component->gameObject().transform();
    // A sprite counts for an object when it sits on that object itself or anywhere below it.
    auto within = [&t](const platform::GameObject& o) {
      return &t == &o.transform() || t.isChildOf(o.transform());
    };
    const bool inA = within(a), inB = within(b);
    // A part drawn on top (a padlock on a character) is in front of what it belongs to.
    if (inA && inB) return a.transform().isChildOf(b.transform());
    if (inA) return true;
    if (inB) return false;
  }
  return false;
}

void setActiveSpritesLayer(const platform::GameObject& object, const std::string& layer) {
  for (auto* s : object.getComponentsInChildren<platform::SpriteRenderer>(false)) s->sortingLayerName = layer;
}

}  // namespace sprite_sorting
