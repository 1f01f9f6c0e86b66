// Replay dumps of the outdoor scenery: which half of the day it is (on the cycle's object), how
// far each of the cycle's backgrounds and lamps has faded in, and how many clouds and cars are in
// flight (on the main camera, which carries both streams).
#include <algorithm>
#include <optional>

#include "activities/car_spawner_script.h"
#include "activities/cloud_animation.h"
#include "activities/day_and_night_animation.h"
#include "platform/game_object.h"
#include "platform/object_dump.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"

namespace {
using platform::GameObject;
using platform::JsonValue;

const platform::DumpFieldRegistration isDayTime("isDayTime", [](GameObject& o) -> std::optional<JsonValue> {
  if (o.getComponent<DayAndNightAnimation>()) return DayAndNightAnimation::isDayTime;
  return std::nullopt;
});

const platform::DumpFieldRegistration alpha("alpha", [](GameObject& o) -> std::optional<JsonValue> {
  const auto* cycle = o.world().findObjectOfType<DayAndNightAnimation>();
  const auto* r = o.getComponent<platform::SpriteRenderer>();
  if (!cycle || !r) return std::nullopt;
  for (const auto* list : {&cycle->dayBg, &cycle->nightBg, &cycle->lampLights})
    if (std::any_of(list->begin(), list->end(), [&](const auto& ref) { return ref.get() == &o; }))
      return r->color.a;
  return std::nullopt;
});

const platform::DumpFieldRegistration clouds("clouds", [](GameObject& o) -> std::optional<JsonValue> {
  if (auto* stream = o.getComponent<CloudAnimation>()) return static_cast<int>(stream->clouds.size());
  return std::nullopt;
});

const platform::DumpFieldRegistration cars("cars", [](GameObject& o) -> std::optional<JsonValue> {
  if (auto* stream = o.getComponent<CarSpawnerScript>()) return static_cast<int>(stream->car.size());
  return std::nullopt;
});
}  // namespace
