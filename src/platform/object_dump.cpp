/*
 * Turns one game object into JSON text. The fixed members are written first, then each function in
 * a shared name-to-function table is called with the object and may add one member or decline.
 * Registrations fill that table, so they have to happen before the dump that should show them.
 */
#include "platform/object_dump.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/sprite_renderer.h"

namespace platform {
namespace {

// Must match the names dumpObject() writes itself; a name left out here could also be registered
// by game code.
constexpr std::array<std::string_view, 8> kBuiltIn = {"name",   "path",       "active", "pos",
                                                      "parent", "components", "layer",  "order"};

// Built on first use, so static objects that register fields during start-up find it constructed,
// whatever order the files are initialised in.
std::map<std::string, DumpField>& fields() {
  static std::map<std::string, DumpField> table;
  return table;
}

// The lowest sorting order among the sprite renderers of the object and its descendants, inactive
// ones included (the first in pre-order on a tie).
const SpriteRenderer* lowestSprite(const GameObject& object) {
  const std::vector<SpriteRenderer*> all = object.getComponentsInChildren<SpriteRenderer>(true);
  auto lowest = std::min_element(all.begin(), all.end(),
                                 [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
  return lowest == all.end() ? nullptr : *lowest;
}

}  // namespace

void registerDumpField(const std::string& name, DumpField field) {
  if (std::find(kBuiltIn.begin(), kBuiltIn.end(), name) != kBuiltIn.end()) {
    log::error("Dump field '" + name + "' is built in and cannot be replaced");
    return;
  }
  fields()[name] = std::move(field);
}

std::string dumpObject(GameObject& object) {
  Transform& t = object.transform();
  const Vec3 p = t.position();
  std::vector<JsonValue> components;
  for (auto& c : object.components()) components.emplace_back(c->typeName());

  JsonObject json;
  json.add("name", object.name)
      .add("path", object.path())
      .add("active", object.activeInHierarchy())
      .add("pos", JsonValue::array({p.x, p.y, p.z}))
      .add("parent", t.parent() ? JsonValue(t.parent()->gameObject().path()) : JsonValue::null())
      .add("components", JsonValue::array(components));
  // With no sprite renderer in the hierarchy, both members are left out rather than written as
  // null.
  if (const SpriteRenderer* sprite = lowestSprite(object))
    json.add("layer", sprite->sortingLayerName).add("order", sprite->sortingOrder);
  for (auto& [name, field] : fields())
    if (std::optional<JsonValue> value = field(object)) json.add(name, *value);
  return json.text();
}

}  // namespace platform
