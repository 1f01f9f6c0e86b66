/*
 * Turns rows of furniture data into sprites that answer a tap. Each row passes through tappable
 * for its sprite, collider and sort order, then gets the component for its kind, with the fields
 * filled from the row. Cupboards and dispensers also leave a Ref and a list of names in cupboards_
 * and generators_, which finish looks up in the room once the areas and items have been built.
 */
#include "scenes/furniture_builder.h"

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/physics/collider2d.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "scenes/particle_effect.h"
#include "world/interactable.h"
#include "world/locker_object.h"
#include "world/object_generator.h"
#include "world/sort_order_script.h"
#include "world/state_changer_object.h"
#include "world/switcher_object.h"

namespace rooms {

namespace {
// An empty name means no sound and gives a null clip. The name itself must not be null, since its
// first character is read.
platform::AudioClipRef clipOrNone(platform::World& world, const char* name) {
  return *name ? world.audio().clip(name) : nullptr;
}

// The burst draws just in front of the device's sprite.
platform::ParticleSystem& burstOn(platform::World& world, platform::GameObject& device, const BurstDef& def) {
  // The device must already have its SpriteRenderer, because its layer and order are read below: a
  // device at order 5 gets its burst at 6.
  const auto* sprite = device.getComponent<platform::SpriteRenderer>();
  // With an emission rate of 0 and no looping, all particles come from the single burst, and
  // playOnAwake is off so that nothing sprays when the room opens. The system is a child of the
  // device, so offset is measured from there.
  return particle_effect::make(
      world, device.name + "Burst",
      {.parent = &device.transform(), .at = {def.offset, 0}, .zDegrees = def.upsideDown ? 180.0f : 0.0f},
      {.playOnAwake = false,
       .loop = false,
       .duration = def.duration,
       .emissionRate = 0,
       .burstCount = def.count,
       .startSpeed = def.speed,
       .startLifetime = def.lifetime,
       .startSize = def.size,
       .coneAngle = def.cone,
       .gravity = def.gravity,
       .startColor = def.color,
       .rendering = {sprite->sortingLayerName, sprite->sortingOrder + 1}});
}
}  // namespace

// The shared base of all four kinds. The collider has the size of the sprite, so the area to tap
// is the whole drawn rectangle.
platform::GameObject& FurnitureBuilder::tappable(const SpriteDef& sprite) {
  platform::GameObject& o = room_.sprite(sprite);
  o.addComponent<platform::BoxCollider2D>().setSize(sprite.size);
  o.addComponent<SortOrderScript>();
  return o;
}

void FurnitureBuilder::cupboards(const std::vector<CupboardDef>& defs) {
  platform::World& world = room_.world();
  for (const CupboardDef& def : defs) {
    platform::GameObject& o = tappable({.name = def.name,
                                        .sprite = def.closedSprite,
                                        .position = def.position,
                                        .size = def.size,
                                        .order = def.order});
    auto& locker = o.addComponent<LockerObject>();
    locker.isToHideAlsoWhenClosed = true;
    locker.openStateImage = platform::Sprite{.name = def.openSprite, .size = def.size};
    // The closed sprite is used twice: above as the look the cupboard is built with, here as the
    // look to return to.
    locker.closeStateImage = platform::Sprite{.name = def.closedSprite, .size = def.size};
    locker.openSize = locker.closeSize = def.size;
    locker.openingSound = clipOrNone(world, def.openingSound);
    locker.closingSound = clipOrNone(world, def.closingSound);
    // The areas may not exist yet, so only their names are kept until finish.
    cupboards_.push_back({locker, def.areas});
  }
}

void FurnitureBuilder::switches(const std::vector<SwitchDef>& defs) {
  platform::World& world = room_.world();
  for (const SwitchDef& def : defs) {
    platform::GameObject& o = tappable({.name = def.name,
                                        .sprite = def.sprite,
                                        .position = def.position,
                                        .size = def.size,
                                        .order = def.order});
    auto& device = o.addComponent<SwitcherObject>();
    device.tappingSound = clipOrNone(world, def.tappingSound);
    device.loopingSound = clipOrNone(world, def.loopingSound);
    device.turnOffBGMusic = def.turnOffBGMusic;
    if (def.light) {
      // The light is made by room_.sprite and not by tappable, so it gets no collider here, and it
      // stays hidden until the device turns it on.
      platform::GameObject& light = room_.sprite(*def.light);
      light.setActive(false);
      device.arrayOfToTurnOn.push_back(light);
    }
    // Light and burst are independent: a switch may have both, one or neither.
    if (def.burst) {
      device.isParticleSystemBased = true;
      device.isParticleLoopBased = false;
      device.arrayOfParticleSystems.push_back(&burstOn(world, o, *def.burst));
    }
  }
}

void FurnitureBuilder::stateChangers(const std::vector<StateChangerDef>& defs) {
  for (const StateChangerDef& def : defs) {
    // The first sprite is read just below, so a row without any is logged and skipped; the rows
    // after it are still built.
    if (def.sprites.empty()) {
      platform::log::error(std::string(def.name) + " has no looks to change between");
      continue;
    }
    platform::GameObject& o = tappable({.name = def.name,
                                        .sprite = def.sprites[0],
                                        .position = def.position,
                                        .size = def.size,
                                        .order = def.order});
    auto& changer = o.addComponent<StateChangerObject>();
    changer.isSpriteBased = true;
    // The first look goes into the list as well, so that index 0 is the sprite already showing and
    // index 1 is the next.
    for (const char* sprite : def.sprites)
      changer.arrayOfSpritesToChangeWith.push_back(platform::Sprite{.name = sprite, .size = def.size});
    // The first look is showing already: the first tap shows the second.
    changer.touchCount = 1;
    changer.tappingSound = clipOrNone(room_.world(), def.tappingSound);
  }
}

void FurnitureBuilder::generators(const std::vector<GeneratorDef>& defs) {
  for (const GeneratorDef& def : defs) {
    platform::GameObject& o = tappable({.name = def.name,
                                        .sprite = def.sprite,
                                        .position = def.position,
                                        .size = def.size,
                                        .order = def.order});
    auto& generator = o.addComponent<ObjectGenerator>();
    generator.isObjectToHideAutoAtStart = true;
    generator.isObjectPickWhenClick = def.intoTheFinger;
    generator.tappingSound = clipOrNone(room_.world(), def.tappingSound);
    // The exit point is a child of the dispenser and moves with it. The default point {0, 1} lies
    // one unit above the dispenser's origin.
    platform::GameObject& point = room_.world().createObject(std::string(def.name) + "Out", &o.transform());
    point.transform().setLocalPosition({def.point, 0});
    generator.instantiationPoint = point.transform();
    // A sparkle where the object comes out.
    generator.PS = &burstOn(room_.world(), o,
                            {.offset = def.point,
                             .duration = 0.4f,
                             .count = 12,
                             .speed = 2.5f,
                             .lifetime = 0.5f,
                             .size = 0.18f,
                             .cone = 80,
                             .gravity = {0, 0},
                             .color = {1, 0.82f, 0.25f, 1},
                             .upsideDown = false});
    generators_.push_back({generator, def.items});
  }
}

// Call this once, after the room's areas and items are built: the pending lists are not emptied,
// so a second call would add everything again. A name the room does not know is passed over.
void FurnitureBuilder::finish() {
  for (auto& [locker, names] : cupboards_)
    for (const char* name : names)
      if (platform::GameObject* area = room_.named(name))
        locker->arrayOfAreaUnderConsidration.push_back(area->getComponent<platform::Collider2D>());
  for (auto& [generator, names] : generators_) {
    // Read from the dispenser itself, so its items follow any change of its order: a dispenser at
    // 5 puts them at 6. Every sprite under an item gets this same number, whatever order it had
    // before.
    const int order = generator->gameObject().getComponent<platform::SpriteRenderer>()->sortingOrder;
    for (const char* name : names)
      if (platform::GameObject* item = room_.named(name)) {
        // Handed out over the dispenser, so drawn (and picked) in front of it.
        for (auto* sprite : item->getComponentsInChildren<platform::SpriteRenderer>(true))
          sprite->sortingOrder = order + 1;
        // Items are added in the order of the row's names; an unknown name leaves no gap.
        generator->arrayOfObjectsHolding.push_back(*item);
      }
  }
}

}  // namespace rooms
