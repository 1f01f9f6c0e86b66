// Replay dumps of the lawn's garden: what a pot has been given and the flower it shows, and how far
// the soil patch has come and how tall its plant has grown.
#include <optional>
#include <string>

#include "activities/plant_pot.h"
#include "activities/soil_handler.h"
#include "platform/game_object.h"
#include "platform/object_dump.h"

namespace {
template <class T, bool T::*Field>
std::optional<platform::JsonValue> fieldOf(platform::GameObject& o) {
  if (auto* c = o.getComponent<T>()) return c->*Field;
  return std::nullopt;
}

// The name of the flower grown to full size, or null while none is.
std::optional<platform::JsonValue> flowerShown(platform::GameObject& o) {
  if (!o.getComponent<PlantPot>()) return std::nullopt;
  for (int i = 0; i < static_cast<int>(o.transform().childCount()) && i < PlantPot::kFlowers; ++i)
    if (o.transform().child(i)->localScale().x >= 1)
      return platform::JsonValue(o.transform().child(i)->gameObject().name);
  return platform::JsonValue::null();
}

std::optional<platform::JsonValue> plantScale(platform::GameObject& o) {
  auto* soil = o.getComponent<SoilHandler>();
  if (!soil || !soil->plant) return std::nullopt;
  return soil->plant->transform().localScale().y;
}

const platform::DumpFieldRegistration isSeedIn("isSeedIn", &fieldOf<PlantPot, &PlantPot::isSeedIn>);
const platform::DumpFieldRegistration isWaterIn("isWaterIn", &fieldOf<PlantPot, &PlantPot::isWaterIn>);
const platform::DumpFieldRegistration flower("flowerShown", &flowerShown);
const platform::DumpFieldRegistration soilOccupied("soilOccupied",
                                                   &fieldOf<SoilHandler, &SoilHandler::soilOccupied>);
const platform::DumpFieldRegistration cultivatingSoil("cultivatingSoil",
                                                      &fieldOf<SoilHandler, &SoilHandler::cultivatingSoil>);
const platform::DumpFieldRegistration plant("plantScale", &plantScale);
}  // namespace
