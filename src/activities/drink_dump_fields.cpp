// Replay dumps of the kitchen's drinks and grill: whether a vessel is full, how full each of its
// drinks stands, how far a teapot leans, whether a grill is cooking, and the look of a piece laid
// on a grill.
#include <optional>

#include "activities/chicken_burn.h"
#include "activities/is_glass_check.h"
#include "activities/tea_pot.h"
#include "platform/game_object.h"
#include "platform/object_dump.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"

namespace {
using platform::GameObject;
using platform::JsonValue;

const platform::DumpFieldRegistration isCheckGlass("isCheckGlass",
                                                   [](GameObject& o) -> std::optional<JsonValue> {
                                                     if (auto* vessel = o.getComponent<IsGlassCheck>())
                                                       return vessel->isCheckGlass;
                                                     return std::nullopt;
                                                   });

// How full a drink of a vessel stands: the drawn height of one that grows by its size (a juice, a
// scoop), the height scale of the vessel's first child when it grows by scale (the tea, the cup's
// milk). Other parts (the glass's front) have none.
const platform::DumpFieldRegistration level("level", [](GameObject& o) -> std::optional<JsonValue> {
  const platform::Transform* parent = o.transform().parent();
  const auto* r = o.getComponent<platform::SpriteRenderer>();
  if (!parent || !parent->gameObject().getComponent<IsGlassCheck>() || !r) return std::nullopt;
  if (r->drawMode != platform::SpriteDrawMode::Simple) return r->size.y;
  if (parent->child(0) == &o.transform()) return o.transform().localScale().y;
  return std::nullopt;
});

// How far a pourer leans, in degrees.
const platform::DumpFieldRegistration tilt("tilt", [](GameObject& o) -> std::optional<JsonValue> {
  if (!o.getComponent<TeaPot>()) return std::nullopt;
  return platform::eulerDegrees(o.transform().rotation()).z;
});

const platform::DumpFieldRegistration isPlaced("isPlaced", [](GameObject& o) -> std::optional<JsonValue> {
  if (auto* grill = o.getComponent<chicken_burn>()) return grill->isPlaced;
  return std::nullopt;
});

const platform::DumpFieldRegistration look("look", [](GameObject& o) -> std::optional<JsonValue> {
  const auto* r = o.getComponent<platform::SpriteRenderer>();
  if (!o.getComponent<box>() || !r) return std::nullopt;
  return r->sprite.name;
});
}  // namespace
