/*
 * Builds the props as game objects and wires them to their scripts. addProps runs one function per
 * prop; each makes pictures with sprite(), gives the part to be tapped a collider through
 * makeTappable, and sets the fields of its activity script. Movement comes from one-clip animators
 * whose timed events name the operation to run, so clip names and child names here must match what
 * the scripts and tracks refer to. The helicopter's seat and the maracas are different: they are
 * declared as room data and found again by name, so the room's areas and items must exist before
 * addProps is called.
 */
#include "scenes/gaming_room_props.h"

#include <memory>
#include <string>
#include <utility>

#include "activities/ball_mini_game.h"
#include "activities/clock_script.h"
#include "activities/door_script.h"
#include "activities/interactable_event_handler.h"
#include "activities/play_drum_sound_script.h"
#include "activities/single_animation_script.h"
#include "activities/wheel.h"
#include "core/enable_disable_items.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/audio_source.h"
#include "platform/particle_system.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/sprite_renderer.h"
#include "platform/transform.h"
#include "platform/world.h"
#include "scenes/minigame_parts.h"
#include "scenes/particle_effect.h"
#include "world/sort_order_script.h"
#include "world/switcher_object.h"

using platform::AnimationClip;
using platform::AnimationTrack;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace gaming_room {

// Shared by the seat's data and the prop built later, so moving it moves both. Being constexpr, it
// has its value before any start-up code asks for helicopterSeat().
constexpr Vec3 kHelicopter{4.85f, -3.55f, 0};

rooms::AreaDef helicopterSeat() {
  return {.name = kHelicopterSeatName,
          .position = {kHelicopter.x - 0.3f, kHelicopter.y + 0.35f, 0},
          .size = {1, 0.8f},
          .points = {{0, 0}},
          .sounds = {"place_soft"},
          .manualOrder = 9};
}

// Only the data for the carried item. The overload further down, which takes the room, looks the
// finished item up by this name and adds the rattle.
rooms::ItemDef maracas() {
  return {.name = kMaracasName,
          .sprite = "gaming_room/maracas",
          .size = {0.8f, 0.8f},
          .areas = {"BeanBagTop"},
          .at = {3.4f, -4.3f, 0}};
}

namespace {

// Orders on the "Default" layer: the wall and what stands behind the cupboard door, the door,
// then the things on the floor in front of the wall, which a finger takes before the door.
constexpr int kWall = 2;
// The toy cupboard stacks up as inside 1, Jack 2, box 3, door 5, so the door's picture covers the
// rest.
constexpr int kBehindDoor = 3;
constexpr int kDoor = 5;
// The helicopter's parts use one below this to two above, 6 to 9, which still keeps them in front
// of the door at 5.
constexpr int kFloor = 7;
// Above the highest floor order in use, the rotor's 9, so badges, sparkles and the unlock burst
// are not hidden by the props.
constexpr int kBadge = 12;

// With a parent, the position is an offset from that parent; without one, it is a place in the
// room.
GameObject& sprite(platform::World& world, const std::string& name, const char* art, Vec3 at, Vec2 size,
                   int order, platform::Transform* parent = nullptr) {
  GameObject& o = world.createObject(name, parent);
  if (parent)
    o.transform().setLocalPosition(at);
  else
    o.transform().setPosition(at);
  o.addComponent<platform::SpriteRenderer>(platform::Sprite{.name = art, .size = size}).sortingOrder = order;
  return o;
}

// A thing a finger can tap, frozen with the room while a pop-up is up.
void makeTappable(rooms::RoomBuilder& room, GameObject& o, Vec2 size) {
  // The size is the tap target's alone and need not match a picture: the cupboard door's object
  // has no picture of its own. Callers that adjust the collider must do so after this call.
  o.addComponent<platform::BoxCollider2D>().setSize(size);
  o.addComponent<SortOrderScript>();
  room.suspension().tapObject.emplace_back(o);
}

// Gives the object an animator that knows exactly one clip. A script that plays it has to use the
// clip's name as spelled here.
platform::Animator& animate(GameObject& o, AnimationClip clip) {
  auto& animator = o.addComponent<platform::Animator>();
  // The clip is moved into shared ownership first; from then on its name must be read from the
  // shared copy, as the moved-from one may be empty.
  auto shared = std::make_shared<const AnimationClip>(std::move(clip));
  animator.controller = std::make_shared<const platform::AnimatorController>(
      platform::AnimatorController{.name = shared->name, .clips = {shared}});
  return animator;
}

// The object's own sound, started by the prop's tap.
void ownSound(rooms::RoomBuilder& room, GameObject& o, const char* clip) {
  o.addComponent<platform::AudioSource>(
      platform::AudioSourceSettings{.clip = room.world().audio().clip(clip), .playOnAwake = false});
}

// Small bright dots rising from a thing while it plays.
platform::ParticleSystem& sparkles(platform::World& world, GameObject& owner, Vec3 at, platform::Color color,
                                   int order) {
  // Parented to its owner, so it follows a thing that is carried. At 14 dots a second living 0.7
  // seconds each, about ten are in the air at once.
  return particle_effect::make(world, owner.name + "Sparkles", {.parent = &owner.transform(), .at = at},
                               {.playOnAwake = false,
                                .emissionRate = 14,
                                .startSpeed = 1.4f,
                                .startLifetime = 0.7f,
                                .startSize = 0.14f,
                                .coneAngle = 35,
                                .gravity = {0, 0.5f},
                                .startColor = color,
                                .rendering = {.sortingOrder = order}});
}

// A squash and stretch around the rest size, on the object itself.
std::vector<AnimationTrack> bounce(float length, float squash) {
  // The keys are absolute scales, so the object must rest at scale 1, and its children are
  // squashed with it. For length 0.5 and squash 0.12, the height goes to 0.88 at 0.15 s, 1.06 at
  // 0.3 s and back to 1 at 0.5 s, while the width goes to 1.06, 0.97 and 1.
  return {{.path = "",
           .property = "localScale.y",
           .keys = {{0, 1}, {length * 0.3f, 1 - squash}, {length * 0.6f, 1 + squash / 2}, {length, 1}}},
          {.path = "",
           .property = "localScale.x",
           .keys = {{0, 1}, {length * 0.3f, 1 + squash / 2}, {length * 0.6f, 1 - squash / 4}, {length, 1}}}};
}

// The box is built before the door because the door's script is handed it as nextButton.
void toyCupboard(rooms::RoomBuilder& room) {
  platform::World& world = room.world();
  constexpr Vec3 kAt{4.6f, -0.2f, 0};
  sprite(world, "CupboardInside", "gaming_room/cupboard_inside", kAt, {2.5f, 5}, 1);

  GameObject& box =
      sprite(world, "JackInTheBox", "gaming_room/jack_box", {kAt.x, -1.9f, 0}, {1.2f, 1.2f}, kBehindDoor);
  // Drawn one order below the box, so the box hides the part of Jack that overlaps it until the
  // clip lifts him from 0.1 to 1. The clip's track finds him by the child name "Jack"; rename both
  // together.
  sprite(world, "Jack", "gaming_room/jack", {0, 0.1f, 0}, {0.9f, 0.9f}, kBehindDoor - 1, &box.transform());
  makeTappable(room, box, {1.2f, 1.2f});
  // The box starts both untappable and, below, inactive. These are separate switches: activating
  // the object does not enable its collider.
  box.getComponent<platform::Collider2D>()->setEnabled(false);
  ownSound(room, box, "jack_pop");
  animate(box, {.name = "JackPops",
                .length = 1.3f,
                .tracks = {{.path = "Jack",
                            .property = "localPosition.y",
                            .keys = {{0, 0.1f}, {0.15f, 1}, {0.9f, 1}, {1.3f, 0.1f}}}},
                .events = {{.time = 1.3f, .operation = "EndAnimation"}}});
  box.addComponent<SingleAnimationScript>().animationClipToPlay = "JackPops";
  box.setActive(false);

  // An empty parent holds the two door pictures. The collider sits on this parent, so swapping the
  // pictures does not move the tap target.
  GameObject& door = world.createObject("ToyCupboardDoor");
  door.transform().setPosition(kAt);
  GameObject& closed =
      sprite(world, "DoorClosed", "gaming_room/door_closed", {0, 0, 0}, {2.5f, 5}, kDoor, &door.transform());
  GameObject& open = sprite(world, "DoorOpen", "gaming_room/door_open", {-1.55f, 0.2f, 0}, {1.5f, 5.2f},
                            kDoor, &door.transform());
  open.setActive(false);
  makeTappable(room, door, {2.54f, 5});
  auto& d = door.addComponent<DoorScript>();
  d.doorOpen = open;
  d.doorClose = closed;
  d.nextButton = box;
  d.isLeftDoor = true;
  d.openSound = world.audio().clip("door_creak");
  d.closeSound = world.audio().clip("click");
}

void wallClock(rooms::RoomBuilder& room) {
  platform::World& world = room.world();
  GameObject& clock =
      sprite(world, "WallClock", "gaming_room/clock_face", {2.5f, 3.6f, 0}, {1.3f, 1.3f}, kWall);
  // Both hands are as big as the face and centred on it, so turning them pivots about the clock's
  // middle. Minus 120 degrees is clockwise, four hours of 30 degrees each.
  GameObject& hour = sprite(world, "HourHand", "gaming_room/hand_hour", {0, 0, 0}, {1.3f, 1.3f}, kWall + 1,
                            &clock.transform());
  hour.transform().setLocalRotation(platform::quatFromZDegrees(-120));
  GameObject& minute = sprite(world, "MinuteHand", "gaming_room/hand_minute", {0, 0, 0}, {1.3f, 1.3f},
                              kWall + 2, &clock.transform());
  makeTappable(room, clock, {1.3f, 1.3f});
  auto& c = clock.addComponent<ClockScript>();
  c.hourHand = hour;
  c.minuteHand = minute;
  c.minuteHandSpeed = 6;  // one turn a minute
  c.increaseSpeed = 360;
}

void spinningWheel(rooms::RoomBuilder& room) {
  platform::World& world = room.world();
  sprite(world, "WheelStand", "gaming_room/wheel_stand", {0.85f, 2.9f, 0}, {0.9f, 1.1f}, kWall);
  GameObject& wheel = sprite(world, "Wheel", "gaming_room/wheel", {0.85f, 3.6f, 0}, {1.5f, 1.5f}, kWall + 1);
  wheel.addComponent<platform::Rigidbody2D>().setBodyType(platform::RigidbodyType2D::Kinematic);
  // The starting speed is taken from the stop button's script, so the two share one figure.
  wheel.addComponent<wheel_rotator>().speed = Stop_wheel::kTurningSpeed;
  GameObject& button =
      sprite(world, "WheelButton", "gaming_room/wheel_button", {1.55f, 2.75f, 0}, {0.6f, 0.6f}, kWall + 1);
  makeTappable(room, button, {0.6f, 0.6f});
  button.addComponent<Stop_wheel>();
}

// Children in the order the prop's script reads them: 1 the seat, 4 the blinking lights, 6 the rotor.
void helicopter(rooms::RoomBuilder& room) {
  platform::World& world = room.world();
  GameObject* seat = room.named(kHelicopterSeatName);
  // Without the seat there is no helicopter at all; the children after it would otherwise sit at
  // the wrong indices.
  if (!seat) return;
  GameObject& heli = world.createObject(SingleAnimationScript::kHelicopterName);
  heli.transform().setPosition(kHelicopter);
  platform::Transform& t = heli.transform();
  sprite(world, "Body", "gaming_room/heli_body", {0.1f, 0, 0}, {1.8f, 1.2f}, kFloor, &t);
  // Must stay between Body and Tail: this makes the seat child 1 and leaves Lights at 4 and Rotor
  // at 6. As a child, the seat also rises with the flight.
  seat->transform().setParent(&t);
  sprite(world, "Tail", "gaming_room/heli_tail", {-1.05f, 0.15f, 0}, {0.9f, 0.9f}, kFloor - 1, &t);
  sprite(world, "Skid", "gaming_room/heli_skid", {0.1f, -0.55f, 0}, {1.8f, 1.2f}, kFloor - 1, &t);
  GameObject& lights =
      sprite(world, "Lights", "gaming_room/heli_lights", {0.85f, 0.2f, 0}, {0.3f, 0.3f}, kFloor + 1, &t);
  // The blinking starts switched off. The first and last keys are equal, so the loop has no jump.
  animate(lights, {.name = "Blink",
                   .length = 0.6f,
                   .loop = true,
                   .tracks = {{.path = "",
                               .property = "SpriteRenderer.color.a",
                               .keys = {{0, 1}, {0.3f, 0.2f}, {0.6f, 1}}}}})
      .setEnabled(false);
  sprite(world, "Mast", "gaming_room/heli_mast", {0.1f, 0.7f, 0}, {0.3f, 0.5f}, kFloor - 1, &t);
  GameObject& rotor =
      sprite(world, "Rotor", "gaming_room/heli_rotor", {0.1f, 0.95f, 0}, {1.1f, 1.1f}, kFloor + 2, &t);
  rotor.addComponent<platform::Rigidbody2D>().setBodyType(platform::RigidbodyType2D::Kinematic);

  makeTappable(room, heli, {2, 1.5f});
  ownSound(room, heli, "helicopter");
  // Position keys are absolute, so they start from the resting height: -3.55 rises to -2.75 by 0.6
  // s, holds until 1.8 s and is back at 2.4 s. Dragging is stopped at the start and allowed again
  // just before EndAnimation.
  const float y = kHelicopter.y;
  animate(heli, {.name = "HelliCopterFly",
                 .length = 2.4f,
                 .tracks = {{.path = "",
                             .property = "localPosition.y",
                             .keys = {{0, y}, {0.6f, y + 0.8f}, {1.8f, y + 0.8f}, {2.4f, y}}}},
                 .events = {{.time = 0, .operation = "StopDrag"},
                            {.time = 2.35f, .operation = "AllowDrag"},
                            {.time = 2.4f, .operation = "EndAnimation"}}});
  auto& script = heli.addComponent<SingleAnimationScript>();
  script.animationClipToPlay = "HelliCopterFly";
  // It rests until a child sets it off, so the rotor's turning is the answer to the tap.
  script.isHallicopterPressed = false;
}

void kickerAndBall(rooms::RoomBuilder& room) {
  platform::World& world = room.world();
  GameObject& ball =
      sprite(world, "BouncyBall", "gaming_room/bouncy_ball", {2.65f, -2.5f, 0}, {0.5f, 0.5f}, kFloor);
  ball.addComponent<platform::CircleCollider2D>().setRadius(0.25f);
  auto& jumper = ball.addComponent<BallMiniGame>();
  jumper.ballSound = world.audio().clip("boing");
  // The clip's event keeps a checked reference and not a plain one, as it runs later, when the
  // ball might be gone.
  platform::Ref<BallMiniGame> ref = jumper;

  GameObject& kicker = sprite(world, "Kicker", "gaming_room/kicker", {3.1f, -2.4f, 0}, {0.6f, 0.8f}, kFloor);
  makeTappable(room, kicker, {0.6f, 0.8f});
  ownSound(room, kicker, "pop");
  auto tracks = bounce(0.45f, 0.4f);
  // The kick comes at 0.2 s, between the deepest squash at 0.135 s and the fullest stretch at 0.27
  // s, so the ball is sent off while the spring is extending.
  animate(kicker, {.name = "KickerKicks",
                   .length = 0.45f,
                   .tracks = std::move(tracks),
                   .events = {{.time = 0.2f,
                               .call =
                                   [ref](GameObject&) {
                                     if (BallMiniGame* b = ref.get()) {
                                       b->StartActivity();
                                       b->StopActivity();
                                     }
                                   }},
                              {.time = 0.45f, .operation = "EndAnimation"}}});
  kicker.addComponent<SingleAnimationScript>().animationClipToPlay = "KickerKicks";
}

// The item is already in the room with its carrying behaviour; this only adds the shaking, and
// does nothing if the room has no such item.
void maracas(rooms::RoomBuilder& room) {
  GameObject* m = room.named(kMaracasName);
  if (!m) return;
  auto& shake = m->addComponent<InteractableEventHandler>();
  shake.rotationAngle = 35;
  shake.grainPS = sparkles(room.world(), *m, {0, 0.35f, 0}, {1, 0.82f, 0.25f, 1}, kBadge);
  shake.soundToPlay = room.world().audio().clip("maracas");
}

// One row per instrument. The name also forms the names of its badge and clip, as in "DrumNumber"
// and "DrumPlays", so it must be unique.
struct InstrumentDef {
  const char* name;
  const char* art;
  Vec3 at;
  Vec2 size;
  const char* sound;
  float length;  // of its performance; PlayAgain at its end
  bool isContinous;
  // Decides whether sparkles are made and is passed to the script too, so the script is not told
  // of a particle system that was never set.
  bool hasParticleSystem;
};

// The number of badge pictures comes from PlayDrumSoundScript::kToUnlock and not from this table,
// so check that constant when adding or removing a row.
const InstrumentDef kInstruments[]{
    {"Drum", "gaming_room/drum", {0.55f, -2.35f, 0}, {1.1f, 1.1f}, "drum", 0.5f, false, false},
    {"Xylophone", "gaming_room/xylophone", {1.75f, -2.45f, 0}, {1.3f, 0.9f}, "xylophone", 0.8f, true, true},
    {"Guitar", "gaming_room/guitar", {0.4f, -4.0f, 0}, {0.8f, 1.4f}, "guitar", 1.2f, false, false},
    {"Trumpet", "gaming_room/trumpet", {1.3f, -4.3f, 0}, {1.0f, 0.7f}, "trumpet", 0.7f, true, true},
    {"Piano", "gaming_room/piano", {2.45f, -4.2f, 0}, {1.3f, 0.9f}, "piano", 0.9f, false, false},
};

// Returns the player's picture, which the instruments are given; the song and the tap target
// belong to its child, the keys.
GameObject& cassettePlayer(rooms::RoomBuilder& room) {
  platform::World& world = room.world();
  constexpr Vec3 kAt{1.3f, 1.3f, 0};
  sprite(world, "CassetteShelf", "gaming_room/shelf", {kAt.x, kAt.y - 0.75f, 0}, {2.0f, 1.6f}, kWall);
  GameObject& player =
      sprite(world, "CassettePlayer", "gaming_room/cassette_player", kAt, {1.8f, 1.2f}, kWall + 1);
  // Dim until the five instruments have lit it up.
  player.getComponent<platform::SpriteRenderer>()->color = {0.45f, 0.45f, 0.5f, 1};
  GameObject& keys = sprite(world, "CassetteKeys", "gaming_room/cassette_keys", {0.62f, 0.48f, 0},
                            {0.4f, 0.4f}, kWall + 2, &player.transform());
  makeTappable(room, keys, {1.8f, 1.2f});
  // Moves the tap target back from the keys to the player's middle: 0.62 - 0.62 and 0.48 - 0.48
  // are both 0. With the player's own size, it covers the whole player.
  keys.getComponent<platform::BoxCollider2D>()->setOffset({-0.62f, -0.48f});
  // Taps do nothing at first; the collider stays off until something enables it.
  keys.getComponent<platform::Collider2D>()->setEnabled(false);
  auto& song = keys.addComponent<SwitcherObject>();
  song.tappingSound = world.audio().clip("click");
  song.loopingSound = world.audio().clip("cassette_song");
  song.turnOffBGMusic = true;
  return player;
}

void instruments(rooms::RoomBuilder& room) {
  platform::World& world = room.world();
  GameObject& cassette = cassettePlayer(room);
  // One burst at the player's position, shared by all the instruments, so the player has to be
  // built first.
  platform::ParticleSystem& unlock = minigame_parts::burst(
      world, "CassetteUnlockBurst",
      {.at = cassette.transform().position(), .color = {1, 0.82f, 0.25f, 1}, .count = 40, .order = kBadge});
  // Badge n is at index n - 1. Each instrument gets the full list, as its number is not fixed by
  // its row.
  std::vector<platform::Sprite> numbers;
  for (int n = 1; n <= PlayDrumSoundScript::kToUnlock; ++n)
    numbers.push_back({.name = "gaming_room/badge_" + std::to_string(n), .size = {0.6f, 0.6f}});

  for (const InstrumentDef& def : kInstruments) {
    GameObject& o = sprite(world, def.name, def.art, def.at, def.size, kFloor);
    makeTappable(room, o, def.size);
    // Sits just above the instrument's top edge: for the drum, 1.1 / 2 + 0.1 = 0.65 over its
    // middle. It is hidden at first, and badge_1 is only its initial picture.
    GameObject& badge = sprite(world, std::string(def.name) + "Number", "gaming_room/badge_1",
                               {0, def.size.y / 2 + 0.1f, 0}, {0.6f, 0.6f}, kBadge, &o.transform());
    badge.setActive(false);
    animate(o, {.name = std::string(def.name) + "Plays",
                .length = def.length,
                .tracks = bounce(def.length, 0.12f),
                .events = {{.time = def.length, .operation = "PlayAgain"}}});
    auto& s = o.addComponent<PlayDrumSoundScript>();
    // Must equal the clip name given to animate above.
    s.instrumentAnimation = std::string(def.name) + "Plays";
    s.instrumentSound = world.audio().clip(def.sound);
    s.hasAnimaton = true;
    s.hasParticleSystem = def.hasParticleSystem;
    if (def.hasParticleSystem)
      s.instrumentPS = sparkles(world, o, {0, def.size.y / 2, 0}, {0.61f, 0.36f, 0.9f, 1}, kBadge);
    s.isContinous = def.isContinous;
    s.isForHiddenGame = true;
    s.cassettePlayer = cassette;
    s.number = badge;
    s.numberSprite = numbers;
    s.numberSound = world.audio().clip("badge");
    s.cassetteUnlockSound = world.audio().clip("unlock");
    s.cassetteUnlock = unlock;
  }
}

}  // namespace

// The props do not depend on one another, so their order is free. Each call builds a new set, so
// call it once per room.
void addProps(rooms::RoomBuilder& room) {
  toyCupboard(room);
  wallClock(room);
  spinningWheel(room);
  helicopter(room);
  kickerAndBall(room);
  maracas(room);
  instruments(room);
}

}  // namespace gaming_room
