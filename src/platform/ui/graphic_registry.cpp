/*
 * Keeps the world's UI graphics in a back-to-front list that is rebuilt lazily. Attaching and
 * detaching edit the member list and bump a stamp; drawOrder and raycastTop first call refresh,
 * which rebuilds when that stamp or the hierarchy stamp has moved and re-sorts when a root
 * canvas's sorting order has changed. Drawing reads the list forwards and hit testing backwards,
 * both through drawn(), so an undrawn graphic cannot be hit.
 */
#include "platform/ui/graphic_registry.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/internal/scene_order.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"

namespace platform {

void GraphicRegistry::add(Graphic& graphic) {
  members_.push_back(&graphic);
  ++stamp_;
}

void GraphicRegistry::remove(Graphic& graphic) {
  std::erase(members_, &graphic);
  // Until the next refresh entries_ still points at the removed graphic; the new stamp forces a
  // rebuild before those pointers are read.
  ++stamp_;
}

void GraphicRegistry::rebuild() {
  struct Keyed {
    Entry entry;
    std::vector<std::uint32_t> path;  // sceneOrderKey
  };
  std::vector<Keyed> keyed;
  canvases_.clear();
  for (Graphic* g : members_) {
    const GameObject& object = g->gameObject();
    if (object.isTemplate()) continue;
    Keyed k{{g, nullptr, static_cast<std::uint32_t>(canvases_.size()), 0, 0, 0}, sceneOrderKey(*g)};
    // Collects each canvas on the way up, not just the nearest, because drawn() needs them all
    // enabled; the last one found becomes the root.
    for (const Transform* t = &object.transform(); t; t = t->parent())
      for (const auto& c : t->gameObject().components())
        if (const auto* canvas = dynamic_cast<const Canvas*>(c.get())) {
          canvases_.push_back(canvas);
          k.entry.root = canvas;
        }
    k.entry.canvasCount = static_cast<std::uint32_t>(canvases_.size()) - k.entry.canvases;
    if (!k.entry.root) continue;
    keyed.push_back(std::move(k));
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.path < b.path; });
  entries_.clear();
  for (Keyed& k : keyed) {
    k.entry.rank = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(k.entry);
  }
  builtStamp_ = stamp_;
  builtHierarchy_ = GameObject::hierarchyStamp();
}

void GraphicRegistry::refresh() {
  bool sort = false;
  if (builtStamp_ != stamp_ || builtHierarchy_ != GameObject::hierarchyStamp()) {
    rebuild();
    sort = true;
  }
  for (Entry& e : entries_)
    if (e.order != e.root->sortingOrder) {
      e.order = e.root->sortingOrder;
      sort = true;
    }
  if (sort)
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
      // Rank breaks ties so that canvases with equal sorting orders stay in scene order, which
      // std::sort alone does not guarantee.
      return a.order != b.order ? a.order < b.order : a.rank < b.rank;
    });
}

bool GraphicRegistry::drawn(const Entry& e) const {
  if (!e.graphic->enabled() || !e.graphic->gameObject().activeInHierarchy()) return false;
  for (std::uint32_t i = 0; i < e.canvasCount; ++i)
    if (!canvases_[e.canvases + i]->enabled()) return false;
  return true;
}

std::vector<Graphic*> GraphicRegistry::drawOrder() {
  refresh();
  std::vector<Graphic*> out;
  out.reserve(entries_.size());
  for (const Entry& e : entries_)
    if (drawn(e)) out.push_back(e.graphic);
  return out;
}

Graphic* GraphicRegistry::raycastTop(Vec2 pixel) {
  refresh();
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
    if (it->graphic->raycastTarget && drawn(*it) && it->graphic->screenRect().contains(pixel))
      return it->graphic;
  return nullptr;
}

}  // namespace platform
